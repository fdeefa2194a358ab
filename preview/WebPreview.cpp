/*
 * Runs the preview engine on Qt WebEngine. Its parts are a profile with no name and restricted
 * settings, a request interceptor, a handler for the local scheme, and a page that hands
 * navigation and console messages to the PreviewHost. show() gives the marked-up bytes to the
 * scheme handler, reinstalls the helper script with the scroll place to restore, and loads the
 * URL. The host hears loaded() once per show, from the script's ready message or from
 * loadFinished, whichever comes first. Clicks reach the host as console messages prefixed with a
 * random token. The two exported C functions give the module's version and create a preview.
 */
#include "preview/WebPreview.h"

#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineView>

namespace {

// Runs in a world of its own beside the page's scripts, which neither see it nor can speak
// for it: finds the element of a source offset, marks it, and reports what the author clicks
// (elements, and links to be opened outside), each message signed with a token the page cannot
// read. Events a script makes up are not the author's and are ignored. In the frames of a
// frameset it only reports links.
const char* const ScriptSource = R"JS((function () {
  'use strict';
  const token = '@TOKEN@';
  const scroll = @SCROLL@;
  const top = window === window.top;
  const posAttr = 'data-zenfo-pos', endAttr = 'data-zenfo-end';
  document.addEventListener('click', function (ev) {
    if (!ev.isTrusted) return;
    const t = ev.target instanceof Element ? ev.target : ev.target && ev.target.parentElement;
    const link = t && t.closest('a[href], area[href]');
    if (link) {
      const frame = !top && !/^_(blank|top)$/i.test(link.target);
      console.log(token + (frame ? 'collegamento-riquadro ' : 'collegamento ') + link.href);
    }
    const e = top && t && t.closest('[' + posAttr + ']');
    if (!e) return;
    const field = t.closest('input, textarea, select, button, [contenteditable]') !== null;
    console.log(token + e.getAttribute(posAttr) + (field ? ' campo' : ''));
  }, true);
  if (!top) return;
  let list = null;
  function build() {
    list = [];
    for (const e of document.querySelectorAll('[' + posAttr + ']'))
      list.push([Number(e.getAttribute(posAttr)), e]);
    list.sort((a, b) => a[0] - b[0]);
  }
  function endOf(e) {
    const v = e.getAttribute(endAttr);
    return v === null ? Infinity : Number(v);
  }
  function startingBefore(pos) {
    let lo = 0, hi = list.length - 1, found = -1;
    while (lo <= hi) {
      const mid = (lo + hi) >> 1;
      if (list[mid][0] <= pos) { found = mid; lo = mid + 1; } else { hi = mid - 1; }
    }
    return found < 0 ? null : list[found][1];
  }
  function elementAt(pos) {
    if (!list) build();
    let e = startingBefore(pos);
    if (e && !e.isConnected) { build(); e = startingBefore(pos); }
    while (e && endOf(e) < pos) {
      const up = e.parentElement;
      e = up ? up.closest('[' + posAttr + ']') : null;
    }
    return e;
  }
  window.zenfoShow = function (pos) {
    let e = elementAt(pos);
    if (!e || e.closest('head')) return false;
    while (e && e.getClientRects().length === 0) e = e.parentElement;
    if (!e || e === document.documentElement || e === document.body) return false;
    const r = e.getBoundingClientRect(), h = window.innerHeight;
    const inView = r.height <= h ? r.top >= 0 && r.bottom <= h : r.bottom > 0 && r.top < h;
    if (!inView) e.scrollIntoView({block: r.height > h ? 'start' : 'center', inline: 'nearest'});
    e.animate([{outline: '3px solid rgba(255, 136, 0, 0.95)'},
               {outline: '3px solid rgba(255, 136, 0, 0)'}],
              {duration: 1500, easing: 'ease-in'});
    return true;
  };
  // The place the page had before this update.
  if (scroll) window.scrollTo(scroll[0], scroll[1]);
  console.log(token + 'pronta');
})();)JS";

QString newToken()
{
    // Two 64-bit values from the system generator, in hex and ending in ":", which separates the
    // token from the message after it.
    return QStringLiteral("zenfo-%1-%2:")
        .arg(QRandomGenerator::system()->generate64(), 0, 16)
        .arg(QRandomGenerator::system()->generate64(), 0, 16);
}

PreviewPolicy::Navigation navigationKind(QWebEnginePage::NavigationType type)
{
    // Typed and reload both count as the preview loading its own page. Every other type, including
    // back/forward, form submission and redirect, falls to Other.
    switch (type) {
    case QWebEnginePage::NavigationTypeTyped:
    case QWebEnginePage::NavigationTypeReload:
        return PreviewPolicy::Navigation::Load;
    case QWebEnginePage::NavigationTypeLinkClicked:
        return PreviewPolicy::Navigation::LinkClicked;
    default:
        return PreviewPolicy::Navigation::Other;
    }
}

// Before the engine starts: the page's scheme, and no WebRTC traffic around the request
// filter.
void prepareEngine(const PreviewHost& host)
{
    // Scheme registration and the Chromium flags only count before the engine first starts, so
    // this runs once per process. A later WebPreview with a different openGl setting changes
    // nothing.
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QWebEngineUrlScheme scheme(QByteArray(PreviewPolicy::Scheme.data()));
    // Host syntax gives URLs of the scheme the host that PreviewPolicy tests for.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // A WebRTC policy that is already set in the variable is left as it is.
    if (!flags.contains("webrtc-ip-handling-policy"))
        flags += " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
    // trimmed() removes the leading space left when the variable was empty.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    // Without OpenGL the Quick scene graph, and with it the view, is drawn in software.
    if (!host.openGl)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The engine describes its graphics set-up on every start; QT_LOGGING_RULES still shows it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

void restrict(QWebEngineSettings* s)
{
    using S = QWebEngineSettings;
    // Every attribute listed is switched off in the profile's settings, which are the defaults for
    // each page of the profile.
    for (S::WebAttribute off :
         {S::JavascriptCanOpenWindows, S::JavascriptCanAccessClipboard, S::PluginsEnabled,
          S::FullScreenSupportEnabled, S::ScreenCaptureEnabled, S::DnsPrefetchEnabled,
          S::PdfViewerEnabled, S::NavigateOnDropEnabled, S::FocusOnNavigationEnabled,
          S::LocalContentCanAccessRemoteUrls, S::AllowRunningInsecureContent,
          S::AllowGeolocationOnInsecureOrigins})
        s->setAttribute(off, false);
    s->setAttribute(S::WebRTCPublicInterfacesOnly, true);
    s->setAttribute(S::PlaybackRequiresUserGesture, true);
}

}  // namespace

PreviewRequestFilter::PreviewRequestFilter(const PreviewHost& host, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent)
    , host_(host)
{
}

void PreviewRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    // The host decides and the filter only carries out the verdict.
    const PreviewPolicy::RequestAnswer answer = host_.request(info.requestUrl());
    switch (answer.verdict) {
    case PreviewPolicy::Verdict::Allow:
        return;
    case PreviewPolicy::Verdict::Redirect:
        info.redirect(answer.redirect);
        return;
    default:
        // BlockRemote, BlockLocal and Block all block the request the same way; the kinds differ
        // only for the host.
        info.block(true);
    }
}

PreviewSchemeHandler::PreviewSchemeHandler(const PreviewHost& host, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , host_(host)
{
}

void PreviewSchemeHandler::setPage(const QUrl& url, const QByteArray& page)
{
    pageUrl_ = url;
    page_ = page;
}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    // Fragment and query are dropped, so the page matches however it is asked for. Files are
    // looked up from the same stripped URL.
    const QUrl url = job->requestUrl().adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
    if (url == pageUrl_) {
        // The byte order mark puts the page in UTF-8 whatever its META says.
        auto* buffer = new QBuffer(job);
        buffer->setData(QByteArray("\xEF\xBB\xBF") + page_);
        buffer->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", buffer);
        return;
    }
    // An empty path means the host refused the file, reported as RequestDenied. A file that exists
    // in policy but cannot be opened is reported as UrlNotFound.
    const QString path = host_.localFile(url);
    auto* file = new QFile(path, job);
    if (path.isEmpty() || !file->open(QIODevice::ReadOnly)) {
        job->fail(path.isEmpty() ? QWebEngineUrlRequestJob::RequestDenied
                                 : QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The type comes from the extension alone; the file's content is not read for it.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    job->reply(type.name().toUtf8(), file);
}

PreviewPage::PreviewPage(QWebEngineProfile* profile, const PreviewHost& host, const QString& token,
                         QObject* parent)
    : QWebEnginePage(profile, parent)
    , host_(host)
    , token_(token)
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                // Every permission the page asks for is denied, whatever the feature.
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
}

bool PreviewPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // A link the author clicked is opened outside from the click itself: here a script's
    // navigation looks the same as a click's.
    return host_.navigation(url, navigationKind(type), isMainFrame).accept;
}

QWebEnginePage* PreviewPage::createWindow(WebWindowType)
{
    // A link asking for a new window goes to the outside browser from the click itself.
    return nullptr;
}

void PreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message,
                                           int, const QString&)
{
    // Only the preview's own script knows the token; the page's messages are not ours.
    if (!message.startsWith(token_))
        return;
    QString rest = message.mid(token_.size());
    if (rest == u"pronta") {
        if (ready_)
            ready_();
        return;
    }
    // frame is true for a link clicked in a frame that targets the frame itself. It is false for
    // top-level links and for links targeting _blank or _top. The two prefixes differ at their
    // thirteenth character, so the order of the tests does not matter.
    for (const bool frame : {false, true}) {
        const QString kind = frame ? QStringLiteral("collegamento-riquadro ")
                                   : QStringLiteral("collegamento ");
        if (rest.startsWith(kind)) {
            host_.linkClicked(QUrl(rest.mid(kind.size())), frame);
            return;
        }
    }
    // " campo" marks a click inside a form field, and chop(6) removes exactly those characters.
    // For example, "128 campo" gives offset 128 with inField true.
    const bool inField = rest.endsWith(QStringLiteral(" campo"));
    if (inField)
        rest.chop(6);
    bool ok = false;
    const qint64 offset = rest.toLongLong(&ok);
    // Text that does not parse as a non-negative number is ignored.
    if (ok && offset >= 0)
        host_.clicked(offset, inField);
}

WebPreview::WebPreview(QWidget* parent, const PreviewHost& host)
    : host_(host)
{
    // Must come before the profile is made, because the engine starts with the first profile and
    // page.
    prepareEngine(host_);
    // No name: nothing of the page (cookies, cache, storage) is written to disk.
    profile_ = new QWebEngineProfile();
    restrict(profile_->settings());
    filter_ = new PreviewRequestFilter(host_, this);
    scheme_ = new PreviewSchemeHandler(host_, this);
    profile_->setUrlRequestInterceptor(filter_);
    profile_->installUrlSchemeHandler(QByteArray(PreviewPolicy::Scheme.data()), scheme_);
    // Every download is cancelled as soon as it is asked for.
    connect(profile_, &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { download->cancel(); });

    // setScript writes the token into the script and PreviewPage compares messages with it, so it
    // is made before both.
    token_ = newToken();
    page_ = new PreviewPage(profile_, host_, token_, this);
    page_->setReady([this] { ready(); });
    // The helper is installed before any load, with no place to restore.
    setScript({});
    connect(page_, &QWebEnginePage::loadFinished, this, &WebPreview::finished);
    // A normal end of the render process is not reported; a crash or kill tells the host the
    // engine stopped.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    host_.stopped();
            });

    // The view joins the caller's widget tree and not this object's, and the destructor deletes it
    // explicitly.
    view_ = new QWebEngineView(parent);
    view_->setObjectName(QStringLiteral("AnteprimaView"));
    view_->setPage(page_);
    // The engine's own menu of page actions is never offered.
    view_->setContextMenuPolicy(Qt::NoContextMenu);
}

WebPreview::~WebPreview()
{
    // The view and the pages go before their profile.
    delete view_;
    delete page_;
    delete profile_;
}

QWidget* WebPreview::widget()
{
    return view_;
}

void WebPreview::setScript(const QPointF& scroll)
{
    QWebEngineScriptCollection& scripts = page_->scripts();
    // Removing the earlier copy by name keeps one helper per page; two would both report clicks
    // and both restore the scroll.
    for (const QWebEngineScript& old : scripts.find(QStringLiteral("zenfo-anteprima")))
        scripts.remove(old);
    // A null point becomes JavaScript null and the script skips its scrollTo. (0, 0) is also
    // isNull, so a page at the top is not scrolled.
    const QString place = scroll.isNull()
        ? QStringLiteral("null")
        : QStringLiteral("[%1, %2]").arg(scroll.x()).arg(scroll.y());
    QWebEngineScript script;
    script.setName(QStringLiteral("zenfo-anteprima"));
    // ApplicationWorld keeps the helper's variables and listeners apart from the page's scripts.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // DocumentReady runs once the document is parsed, before pictures arrive, so the ready message
    // can come before loadFinished.
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    // Also runs in each frame, so link clicks inside a frameset are reported.
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QString::fromUtf8(ScriptSource)
                             .replace(QStringLiteral("@TOKEN@"), token_)
                             .replace(QStringLiteral("@SCROLL@"), place));
    scripts.insert(script);
}

void WebPreview::show(const QUrl& url, const QByteArray& page)
{
    scheme_->setPage(url, page);
    // The same page again keeps its place; the script of the new copy scrolls there as soon
    // as it is parsed, before pictures have arrived.
    scroll_ = url == shownUrl_ ? page_->scrollPosition() : QPointF();
    setScript(scroll_);
    shownUrl_ = url;
    // Makes ready() or finished(), whichever comes first, report this load to the host exactly
    // once.
    awaiting_ = true;
    page_->load(url);
}

void WebPreview::ready()
{
    if (!awaiting_)
        return;
    awaiting_ = false;
    host_.loaded(true);
}

void WebPreview::finished(bool ok)
{
    // Cleared after each load, so the page has no earlier copy to go back to.
    page_->history()->clear();
    // Pictures may have made the page long enough for the place it was scrolled to.
    if (ok && !scroll_.isNull())
        page_->runJavaScript(QStringLiteral("if (window.scrollY < %2 || window.scrollX < %1) "
                                            "window.scrollTo(%1, %2)")
                                 .arg(scroll_.x())
                                 .arg(scroll_.y()),
                             QWebEngineScript::ApplicationWorld);
    // Reached even when ready() already reported the load, so the scroll check above still runs.
    if (!awaiting_)
        return;
    awaiting_ = false;
    host_.loaded(ok);
}

void WebPreview::showElementAt(qint64 offset)
{
    // The check does nothing if the helper never ran, for example because the page failed to load.
    page_->runJavaScript(QStringLiteral("window.zenfoShow && window.zenfoShow(%1)").arg(offset),
                         QWebEngineScript::ApplicationWorld);
}

qint64 WebPreview::pageProcess() const
{
    return page_->renderProcessPid();
}

void WebPreview::runScript(const QString& script, const std::function<void(const QVariant&)>& done)
{
    // Unlike the helper's calls, this runs in the page's own world, where the page's variables are
    // visible.
    page_->runJavaScript(script, QWebEngineScript::MainWorld,
                         [done](const QVariant& result) { done(result); });
}

extern "C" Q_DECL_EXPORT int zenfo_preview_engine_version()
{
    return PreviewEngineModule::Version;
}

extern "C" Q_DECL_EXPORT PreviewEngine* zenfo_preview_engine_create(QWidget* parent,
                                                                    const PreviewHost& host)
{
    // The preview is created with new and handed back, so the caller owns and deletes it.
    return new WebPreview(parent, host);
}
