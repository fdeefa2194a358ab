/*
 * Decides, from URLs and the document's path, what the preview page may load, where it may
 * navigate and what the pane says. Every file check goes through LocalFile. LocalFile turns a
 * local-scheme URL, or a file: URL with no host, into a cleaned absolute path and keeps it only
 * when it starts with the folder that Folder gives. ReadableFile repeats that test on paths with
 * links resolved. DecideRequest and DecideNavigation first let the page's own URL through,
 * fragment ignored, and then sort the rest by scheme. The remaining functions build the pane's
 * texts and pick the sandbox mode.
 */
#include "preview/PreviewPolicy.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace PreviewPolicy {

namespace {

QUrl withoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

bool isRemote(const QUrl& url)
{
    const QString s = url.scheme();
    // Only these schemes count as the network; any scheme not named here or in DecideRequest ends
    // as Block.
    return s == u"http" || s == u"https" || s == u"ws" || s == u"wss" || s == u"ftp";
}

bool isLocalScheme(const QUrl& url)
{
    // Scheme and host must both match, so another host under the same scheme is not local.
    return url.scheme() == Scheme && url.host() == Host;
}

// Frames made by the page itself, which read nothing.
bool isInline(const QUrl& url)
{
    // Compared as whole strings, so "about:blank" with a query or fragment added is not inline.
    return url.scheme() == u"data" || url.toString() == u"about:blank" ||
        url.toString() == u"about:srcdoc";
}

}  // namespace

QString Folder(const QString& documentPath)
{
    if (documentPath.isEmpty())
        return {};
    // cleanPath runs first, so "a/../b/page.html" gives b's folder; absolutePath resolves a
    // relative path against the current directory.
    QString folder = QFileInfo(QDir::cleanPath(documentPath)).absolutePath();
    // The trailing slash makes LocalFile's prefix test stop at a folder boundary: with folder
    // "/docs/", the path "/docs2/x" does not match.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QUrl LocalUrl(const QString& path)
{
    QUrl url;
    url.setScheme(Scheme);
    url.setHost(Host);
    // DecodedMode takes the path's characters literally, so a "%" or a space in a file name is
    // encoded by QUrl and not read as an escape.
    url.setPath(QDir::cleanPath(path), QUrl::DecodedMode);
    return url;
}

QUrl PageUrl(const QString& documentPath)
{
    // "/" stands for no folder: nothing in it passes LocalFile, having no folder.
    return LocalUrl(documentPath.isEmpty() ? QStringLiteral("/")
                                           : QFileInfo(documentPath).absoluteFilePath());
}

QString LocalFile(const QUrl& url, const QString& folder)
{
    // A page never saved has an empty folder, so every URL maps to no file.
    if (folder.isEmpty())
        return {};
    QString path;
    if (isLocalScheme(url))
        path = url.path(QUrl::FullyDecoded);
    else if (url.isLocalFile() && url.host().isEmpty())
        path = url.toLocalFile();
    else
        return {};
    // A relative or empty path cannot be placed in the folder's tree, so it is refused.
    if (!path.startsWith(u'/'))
        return {};
    // Cleaning before the prefix test removes "..": "/docs/../etc/x" becomes "/etc/x" and fails
    // against "/docs/".
    path = QDir::cleanPath(path);
    return path.startsWith(folder) ? path : QString();
}

QString ReadableFile(const QUrl& url, const QString& folder)
{
    const QString path = LocalFile(url, folder);
    // canonicalFilePath is empty for a folder that does not exist, and then everything is refused.
    QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty() || realFolder.isEmpty())
        return {};
    if (!realFolder.endsWith(u'/'))
        realFolder += u'/';
    // For a missing file the canonical path is empty and isFile() is false. A link inside the tree
    // that points out of it resolves to its target and fails the prefix test.
    const QFileInfo file(QFileInfo(path).canonicalFilePath());
    if (!file.isFile() || !file.filePath().startsWith(realFolder))
        return {};
    return file.filePath();
}

RequestAnswer DecideRequest(const QUrl& url, const QUrl& pageUrl, const QString& folder,
                            bool allowRemote)
{
    // The page itself is tested before any folder check; an unsaved page's "/" address would
    // otherwise fail LocalFile.
    if (withoutFragment(url) == withoutFragment(pageUrl))
        return {Verdict::Allow, {}};
    if (isLocalScheme(url))
        return {LocalFile(url, folder).isEmpty() ? Verdict::BlockLocal : Verdict::Allow, {}};
    // A file: URL inside the tree is rewritten to the local scheme, keeping its query, so the
    // scheme handler serves it. One outside the tree counts as a blocked local file.
    if (url.scheme() == u"file") {
        const QString path = LocalFile(url, folder);
        if (path.isEmpty())
            return {Verdict::BlockLocal, {}};
        QUrl local = LocalUrl(path);
        local.setQuery(url.query());
        return {Verdict::Redirect, local};
    }
    if (isRemote(url))
        return {allowRemote ? Verdict::Allow : Verdict::BlockRemote, {}};
    const QString s = url.scheme();
    // These schemes are allowed without the remote permission.
    if (s == u"data" || s == u"blob" || s == u"about")
        return {Verdict::Allow, {}};
    return {Verdict::Block, {}};
}

NavigationAnswer DecideNavigation(const QUrl& url, Navigation kind, bool mainFrame,
                                  const QUrl& pageUrl, const QString& folder, bool allowRemote)
{
    // The page itself, again or at one of its anchors.
    if (withoutFragment(url) == withoutFragment(pageUrl))
        return {true, {}};
    if (!mainFrame) {
        // Inside a frameset the page's own frames go where its links send them.
        if (isInline(url) || !LocalFile(url, folder).isEmpty() || (allowRemote && isRemote(url)))
            return {true, {}};
    }
    // Refused in every case; only a clicked link gets an outside address, and OutsideAddress can
    // still return "" for it.
    if (kind == Navigation::LinkClicked)
        return {false, OutsideAddress(url, folder)};
    return {false, {}};
}

QString OutsideAddress(const QUrl& url, const QString& folder)
{
    const QString s = url.scheme();
    // Web and mail addresses go out unchanged; any other URL must pass LocalFile first.
    if (s == u"http" || s == u"https" || s == u"ftp" || s == u"mailto")
        return url.toString(QUrl::FullyEncoded);
    const QString path = LocalFile(url, folder);
    if (path.isEmpty())
        return {};
    QUrl file = QUrl::fromLocalFile(path);
    // The fragment is kept so the outside browser opens the same anchor; the query is not carried
    // over.
    file.setFragment(url.fragment(QUrl::FullyDecoded), QUrl::DecodedMode);
    return file.toString(QUrl::FullyEncoded);
}

QString HeaderText(const QString& documentPath)
{
    if (documentPath.isEmpty())
        return QStringLiteral("Pagina senza nome: nessuna cartella di base");
    const QFileInfo file(documentPath);
    return QStringLiteral("Anteprima di %1 (cartella %2)")
        .arg(file.fileName(), file.absolutePath());
}

QString BlockedText(int remote, int local)
{
    QStringList parts;
    // Only the remote count has separate singular and plural texts; the local count uses one text
    // for any number above zero.
    if (remote == 1)
        parts << QStringLiteral("1 contenuto remoto");
    else if (remote > 1)
        parts << QStringLiteral("%1 contenuti remoti").arg(remote);
    if (local > 0)
        parts << QStringLiteral("%1 file fuori dalla cartella del documento").arg(local);
    // BlockedText(2, 0) gives "Bloccati: 2 contenuti remoti."; with both counts at zero or below
    // the result is "".
    return parts.isEmpty() ? QString() : QStringLiteral("Bloccati: ") + parts.join(u", ") + u'.';
}

Sandbox SandboxFor(bool root, bool disabledByUser, bool userNamespacesWork)
{
    // Root or the user's choice turns the sandbox off whatever the namespaces can do; only
    // otherwise does namespace support choose between On and Unusable.
    if (root || disabledByUser)
        return Sandbox::Off;
    return userNamespacesWork ? Sandbox::On : Sandbox::Unusable;
}

QString ModuleMissingText(const QString& reason)
{
    return QString::fromUtf8("L'anteprima non è disponibile: il motore che disegna le pagine "
                             "non si è potuto caricare (%1).")
        .arg(reason);
}

QString SandboxUnusableText()
{
    return QString::fromUtf8("L'anteprima non può partire: questo sistema non permette al motore "
                             "delle pagine di chiudersi nel suo recinto di sicurezza (sandbox). Il "
                             "resto del programma funziona come sempre.");
}

QString StoppedText()
{
    return QString::fromUtf8("Il motore dell'anteprima si è fermato. Chiudere e riaprire "
                             "l'anteprima per riprovare.");
}

}  // namespace PreviewPolicy
