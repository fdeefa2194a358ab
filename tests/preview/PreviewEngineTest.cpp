// The preview with its real engine, on the virtual screen of XvfbTestMain: what the author
// types shows, local pictures and frames resolve, the place survives an update, the caret and
// the preview follow each other, remote content and navigation stay out.
#include "core/CommandNames.h"
#include "kit/EditorOps.h"
#include "kit/Workbench.h"
#include "preview/PreviewController.h"
#include "preview/PreviewPane.h"
#include "support/QStringPrint.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <csignal>

namespace {

constexpr int Patience = 30000;  // ms; the engine starts slowly under the sanitizers

// Shows the editor window at 1200 x 800 and waits until it is exposed, so clicks in the page and
// screen grabs below act on a drawn window.
class PreviewEngineTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        start();
        frm->resize(1200, 800);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }

    // PreviewController::of can return null, as the checks in showPane and openShown allow, so
    // this is valid only once the pane has been created.
    PreviewController& preview() { return *PreviewController::of(frm->workbench()); }
    // Null once the engine has stopped (see the test that kills it), so it may not be called then.
    PreviewEngine& engine() { return *preview().engine(); }
    EditorText& editor() { return *frm->editor(); }

    // Shows the pane on `page`, as the editor's unsaved text, and waits for it.
    void showPane(const QString& page)
    {
        setText(page);
        ASSERT_TRUE(trigger(Cmd::Preview));
        ASSERT_NE(PreviewController::of(frm->workbench()), nullptr);
        ASSERT_NE(preview().engine(), nullptr) << preview().pane()->message().toStdString();
        // Waits until the first page has been shown.
        ASSERT_TRUE(waitForPage(0));
    }
    // Opens `file` as "Apri..." would, with the pane shown, and waits for it.
    void openShown(const QString& file)
    {
        frm->workbench().openDocument(file);
        ASSERT_EQ(frm->document().fileName, file);
        // Cmd::Preview toggles the pane, as the hide-and-show pair near the end shows, so it is
        // triggered only when the pane is absent or hidden.
        if (!PreviewController::of(frm->workbench()) || !preview().isShown()) {
            ASSERT_TRUE(trigger(Cmd::Preview));
        }
        ASSERT_NE(preview().engine(), nullptr) << preview().pane()->message().toStdString();
        // A page opened from a file is awaited through the page's own readyState rather than the
        // page count.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return js("document.readyState") == "complete"; }, Patience));
    }
    // Waits until the engine has shown more than `before` pages.
    bool waitForPage(int before)
    {
        return QTest::qWaitFor([&] { return preview().pagesShown() > before; }, Patience);
    }
    // The value of `script` in the page's own world.
    QVariant js(const QString& script)
    {
        QVariant result;
        bool done = false;
        // runScript answers later through the callback; qWaitFor keeps the event loop running
        // until it comes. On a timeout, the failure is recorded and an empty QVariant is returned,
        // but the test goes on.
        engine().runScript(script, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, Patience)) << script.toStdString();
        return result;
    }
    QString jsText(const QString& script) { return js(script).toString(); }
    bool waitForJs(const QString& script, const QVariant& expected)
    {
        // The script runs again on every poll, and each run waits for its own answer.
        return QTest::qWaitFor([&] { return js(script) == expected; }, Patience);
    }
    // Clicks the element `selector` of the page where the engine drew it.
    void clickElement(const QString& selector)
    {
        // The script scrolls the element to the middle of the view, then returns a point 3 px
        // inside its left edge, halfway down, as a JSON array of two viewport coordinates.
        const QJsonArray at =
            QJsonDocument::fromJson(
                jsText(QStringLiteral(
                           "(() => { const e = document.querySelector('%1');"
                           " e.scrollIntoView({block: 'center'});"
                           " const r = e.getBoundingClientRect();"
                           " return JSON.stringify([r.left + 3, r.top + r.height / 2]); })()")
                           .arg(selector))
                    .toUtf8())
                .array();
        ASSERT_EQ(at.size(), 2) << selector.toStdString();
        QWidget* view = engine().widget();
        QWidget* target = view->focusProxy() ? view->focusProxy() : view;
        // Viewport coordinates are used unchanged as widget coordinates on the target.
        const QPoint point(qRound(at[0].toDouble()), qRound(at[1].toDouble()));
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
    }
    // A page of `n` paragraphs, each tall enough to make the page scroll.
    static QString longPage(int n, const QString& extra = {})
    {
        // At 40 px per paragraph, 120 paragraphs make about 4800 px, enough to scroll to 1500; 200
        // paragraphs put p150 about 6000 px down.
        QString page = QStringLiteral("<HTML><BODY>\r\n");
        for (int i = 0; i < n; ++i)
            page +=
                QStringLiteral("<P ID=\"p%1\" STYLE=\"height: 40px\">Paragrafo %1</P>\r\n").arg(i);
        return page + extra + QStringLiteral("</BODY></HTML>\r\n");
    }
    long offsetOf(const QString& piece)
    {
        // A byte offset in the UTF-8 text, the unit that MoveCaret and CaretPosition are given
        // here; -1 if the piece is absent.
        return long(editor().text().toUtf8().indexOf(piece.toUtf8()));
    }
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        // Missing folders on the path are created first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writePicture(const QString& path, QColor color)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // 40 px wide, the naturalWidth the picture checks wait for.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(color);
        ASSERT_TRUE(picture.save(path));
    }
    QString blockedLine()
    {
        return preview().pane()->findChild<QLabel*>(QStringLiteral("BloccatiLbl"))->text();
    }
};

TEST_F(PreviewEngineTest, ATypedHeadingShowsAfterOnePauseWithTheAuthorsTextUntouched)
{
    showPane(QString::fromUtf8("<HTML><BODY><H1>Caffè </H1></BODY></HTML>"));
    EXPECT_EQ(preview().pane()->header(), PreviewPolicy::HeaderText(QString()));
    const int before = preview().pagesShown();
    // The caret goes just after "Caffè ", before the closing tag.
    MoveCaret(&editor(), offsetOf(QStringLiteral("</H1>")));
    editor().setFocus();
    QTest::keyClicks(&editor(), QStringLiteral("forte"));
    ASSERT_TRUE(waitForJs(QStringLiteral("document.querySelector('h1').textContent"),
                          QString::fromUtf8("Caffè forte")));
    // A burst of keys is one update; the marks exist only in the engine's copy.
    QTest::qWait(PreviewController::PauseMs * 3);
    EXPECT_EQ(preview().pagesShown(), before + 1);
    EXPECT_EQ(text(), QString::fromUtf8("<HTML><BODY><H1>Caffè forte</H1></BODY></HTML>"));
    // 12 is the byte offset where "<H1>" begins: "<HTML><BODY>" is twelve bytes.
    EXPECT_EQ(jsText(QStringLiteral("document.querySelector('h1').getAttribute('data-zenfo-pos')")),
              QStringLiteral("12"));
}

TEST_F(PreviewEngineTest, LocalPicturesAndFramesResolveInTheDocumentsFolderOnly)
{
    const QString site = dir.filePath(QStringLiteral("sito"));
    writePicture(site + QStringLiteral("/foto/quadro.png"), Qt::blue);
    writePicture(dir.filePath(QStringLiteral("fuori.png")), Qt::red);
    // Three pictures: a relative path inside the folder, an absolute file URL inside it, and
    // "../fuori.png" one level above it.
    writeFile(site + QStringLiteral("/index.htm"),
              "<HTML><BODY><IMG ID=\"dentro\" SRC=\"foto/quadro.png\">"
              "<IMG ID=\"assoluta\" SRC=\"file://" +
                  QFile::encodeName(site) +
                  "/foto/quadro.png\">"
                  "<IMG ID=\"fuori\" SRC=\"../fuori.png\"></BODY></HTML>\r\n");
    openShown(site + QStringLiteral("/index.htm"));
    EXPECT_TRUE(waitForJs(QStringLiteral("document.getElementById('dentro').naturalWidth"), 40));
    EXPECT_TRUE(waitForJs(QStringLiteral("document.getElementById('assoluta').naturalWidth"), 40));
    // The picture outside the folder must not load, and the blocked line must count it.
    EXPECT_EQ(js(QStringLiteral("document.getElementById('fuori').naturalWidth")), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return blockedLine().contains(QStringLiteral("1 file fuori")); }, Patience))
        << blockedLine().toStdString();
    EXPECT_EQ(preview().pane()->header(),
              QStringLiteral("Anteprima di index.htm (cartella %1)").arg(site));

    // A frameset shows its frames from the folder, as it will once saved.
    writeFile(site + QStringLiteral("/menu.htm"), "<HTML><BODY>Menu del sito</BODY></HTML>");
    writeFile(site + QStringLiteral("/telaio.htm"),
              "<HTML><FRAMESET COLS=\"30%,*\"><FRAME SRC=\"menu.htm\"><FRAME SRC=\"index.htm\">"
              "</FRAMESET></HTML>\r\n");
    // Queues an Ok for the question named in the comment, asked when a second document is opened
    // over the first.
    platform.answers.push_back(Platform::Answer::Ok);  // "Pulizia della finestra dell'editor"
    openShown(site + QStringLiteral("/telaio.htm"));
    // frames[0] is the 30% column, menu.htm.
    EXPECT_TRUE(waitForJs(QStringLiteral("window.frames[0].document.body.textContent"),
                          QStringLiteral("Menu del sito")));
}

TEST_F(PreviewEngineTest, TheScrollPositionSurvivesAnUpdate)
{
    showPane(longPage(120));
    js(QStringLiteral("window.scrollTo(0, 1500)"));
    // Waits until the page reports the new position before typing.
    ASSERT_TRUE(waitForJs(QStringLiteral("window.scrollY"), 1500));
    const int before = preview().pagesShown();
    // "Paragrafo 60" is twelve characters, so the caret lands just before its "<".
    MoveCaret(&editor(), offsetOf(QStringLiteral("Paragrafo 60<")) + 12);
    editor().setFocus();
    QTest::keyClicks(&editor(), QStringLiteral(" nuovo"));
    ASSERT_TRUE(waitForPage(before));
    ASSERT_TRUE(waitForJs(QStringLiteral("document.getElementById('p60').textContent"),
                          QStringLiteral("Paragrafo 60 nuovo")));
    // After the update the page must still be scrolled to exactly 1500.
    EXPECT_EQ(js(QStringLiteral("window.scrollY")), 1500);
}

TEST_F(PreviewEngineTest, AClickInThePreviewPutsTheSourceCaretAtItsElement)
{
    showPane(longPage(
        30, QStringLiteral("<TABLE BORDER=1><TR><TD ID=\"cella\">cella</TD></TR></TABLE>")));
    // The caret starts at 0, so reaching p12 proves that the click moved it.
    MoveCaret(&editor(), 0);
    clickElement(QStringLiteral("#p12"));
    const long p12 = offsetOf(QStringLiteral("<P ID=\"p12\""));
    // The caret must land at the first byte of p12's opening tag, and focus must return to the
    // editor.
    ASSERT_TRUE(QTest::qWaitFor([&] { return CaretPosition(&editor()) == p12; }, Patience))
        << CaretPosition(&editor()) << " " << p12;
    EXPECT_EQ(frm->focusWidget(), &editor());
    // A table cell maps to the start of its own TD tag.
    clickElement(QStringLiteral("#cella"));
    const long cell = offsetOf(QStringLiteral("<TD ID=\"cella\""));
    EXPECT_TRUE(QTest::qWaitFor([&] { return CaretPosition(&editor()) == cell; }, Patience));
}

TEST_F(PreviewEngineTest, MovingTheCaretScrollsThePreviewToItsElement)
{
    showPane(longPage(200));
    ASSERT_EQ(js(QStringLiteral("window.scrollY")), 0);
    // The caret inside the text of paragraph 150, far below what the pane shows.
    MoveCaret(&editor(), offsetOf(QStringLiteral("Paragrafo 150<")) + 4);
    // Marked for a moment (watched from the start: the mark fades in a second and a half).
    EXPECT_TRUE(waitForJs(
        QStringLiteral("document.getElementById('p150').getAnimations().length > 0"), true));
    // True when p150 lies wholly inside the visible height.
    const QString inView = QStringLiteral(
        "(() => { const r = document.getElementById('p150').getBoundingClientRect();"
        " return r.top >= 0 && r.bottom <= window.innerHeight; })()");
    ASSERT_TRUE(waitForJs(inView, true)) << js(QStringLiteral("window.scrollY")).toInt();
    // p150 is about 6000 px down, so the page must have scrolled well past 4000.
    EXPECT_GT(js(QStringLiteral("window.scrollY")).toInt(), 4000);
    // Typing does not pull the preview along.
    const int y = js(QStringLiteral("window.scrollY")).toInt();
    // Back at the top, a typed key must not scroll the view, even after three caret pauses.
    js(QStringLiteral("window.scrollTo(0, 0)"));
    ASSERT_TRUE(waitForJs(QStringLiteral("window.scrollY"), 0));
    const int before = preview().pagesShown();
    editor().setFocus();
    QTest::keyClicks(&editor(), QStringLiteral("x"));
    ASSERT_TRUE(waitForPage(before));
    QTest::qWait(PreviewController::CaretPauseMs * 3);
    EXPECT_EQ(js(QStringLiteral("window.scrollY")), 0) << "was at " << y;
}

// A server on this machine that counts who comes, and never answers.
class Listener {
public:
    // Listens on the loopback address at a free port, which base() then reports.
    Listener() { server_.listen(QHostAddress::LocalHost); }
    QString base() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
    }
    int visits()
    {
        // Takes every pending connection and counts it. Each socket is parented to the server, so
        // it stays open unanswered and is deleted with the server.
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            ++visits_;
            s->setParent(&server_);
        }
        return visits_;
    }

private:
    QTcpServer server_;
    int visits_ = 0;
};

TEST_F(PreviewEngineTest, RemoteContentIsBlockedUntilTheAuthorAllowsIt)
{
    Listener web;
    const QString b = web.base();
    // The page tries to reach the listener through a stylesheet, a preconnect, a script, a
    // picture, an iframe, fetch and a WebSocket; %2 is the base with "http:" turned into "ws:".
    const QString page =
        QStringLiteral(
            "<HTML><HEAD><LINK REL=\"stylesheet\" HREF=\"%1stile.css\"><LINK REL=\"preconnect\" "
            "HREF=\"%1\">"
            "<SCRIPT SRC=\"%1codice.js\"></SCRIPT></HEAD><BODY><IMG SRC=\"%1logo.gif\">"
            "<IFRAME SRC=\"%1riquadro.htm\"></IFRAME><SCRIPT>fetch('%1dati').catch(() => {});"
            "try { new WebSocket('%2canale'); } catch (e) {}</SCRIPT></BODY></HTML>")
            .arg(b, QString(b).replace(QStringLiteral("http:"), QStringLiteral("ws:")));
    showPane(page);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return blockedLine().contains(QStringLiteral("contenuti remoti")); }, Patience))
        << blockedLine().toStdString();
    // One more second, so that a late request would still be counted.
    QTest::qWait(1000);
    EXPECT_EQ(web.visits(), 0);
    EXPECT_FALSE(preview().pane()->remoteTick()->isChecked());
    // A screenshot is saved only when the variable names a folder.
    const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
    if (!shots.isEmpty())
        frm->grab().save(shots + QStringLiteral("/preview-remote-blocked.png"));

    // Ticking the box allows remote content, after which some request must reach the listener.
    preview().pane()->remoteTick()->setChecked(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return web.visits() > 0; }, Patience));
}

TEST_F(PreviewEngineTest, ALinkOpensInTheOutsideBrowserAndThePaneStaysOnItsPage)
{
    // The scripted platform reports that the outside browser opened the address.
    platform.openUrlResult = true;
    // The page's own script tries to go elsewhere as soon as it is loaded.
    const QString page = QStringLiteral(
        "<HTML><BODY ONLOAD=\"setTimeout(function () { location.href = "
        "'http://www.example.com/altrove.htm'; }, 50)\">"
        "<P><A ID=\"web\" HREF=\"http://www.example.com/pagina.htm\">web</A></P>"
        "<P><A ID=\"nuova\" TARGET=\"_blank\" HREF=\"https://www.example.org/\">nuova</A></P>"
        "</BODY></HTML>");
    showPane(page);
    // The pane's own address, which must never change.
    const QString here = jsText(QStringLiteral("location.href"));
    const auto opened = [&] {
        QStringList urls;
        for (const auto& call : platform.callsOf(ScriptedPlatform::Kind::OpenUrl))
            urls << call.text;
        return urls;
    };
    // The script is refused, and sends nothing to the browser.
    QTest::qWait(1000);
    EXPECT_EQ(jsText(QStringLiteral("location.href")), here);
    EXPECT_EQ(js(QStringLiteral("document.getElementById('web') !== null")), true);
    EXPECT_EQ(opened(), QStringList());
    // Links go to the outside browser, one in the page and one asking for a new window.
    clickElement(QStringLiteral("#web"));
    // Each click sends exactly its link's address, in the order clicked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened().size() == 1; }, Patience));
    EXPECT_EQ(opened(), QStringList{QStringLiteral("http://www.example.com/pagina.htm")});
    clickElement(QStringLiteral("#nuova"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened().size() == 2; }, Patience));
    EXPECT_EQ(opened().last(), QStringLiteral("https://www.example.org/"));
    // After a pause the pane is still on its page and no extra address was sent.
    QTest::qWait(500);
    EXPECT_EQ(jsText(QStringLiteral("location.href")), here);
    EXPECT_EQ(opened().size(), 2);
}

TEST_F(PreviewEngineTest, WhenTheEngineStopsThePaneSaysSoAndShowingItAgainRestartsIt)
{
    showPane(QStringLiteral("<HTML><BODY><P>Prima</P></BODY></HTML>"));
    // The process id of the page; SIGKILL stops it without warning.
    const qint64 page = engine().pageProcess();
    ASSERT_GT(page, 0);
    kill(pid_t(page), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview().pane()->message().isEmpty(); }, Patience));
    EXPECT_EQ(preview().pane()->message(), PreviewPolicy::StoppedText());
    // The engine is released along with the message, so engine() must not be used until the pane
    // is shown again.
    EXPECT_EQ(preview().engine(), nullptr);
    // The editor goes on; hiding and showing the pane starts a new engine.
    QTest::keyClicks(&editor(), QStringLiteral("ok"));
    // The first trigger hides the pane and the second shows it with a new engine.
    ASSERT_TRUE(trigger(Cmd::Preview));
    ASSERT_TRUE(trigger(Cmd::Preview));
    ASSERT_NE(preview().engine(), nullptr);
    EXPECT_TRUE(waitForJs(QStringLiteral("document.body.textContent.includes('Prima')"), true));
}

// A page with a table, a FONT and a picture, beside its source: the engine draws it (the red
// of the FONT is on screen). With ZENFO_SHOT_DIR set the window is saved there to be looked at.
TEST_F(PreviewEngineTest, APageWithATableAFontAndAPictureIsDrawnBesideItsSource)
{
    const QString site = dir.filePath(QStringLiteral("vetrina"));
    writePicture(site + QStringLiteral("/foto/quadro.png"), QColor(0x20, 0x60, 0xC0));
    writeFile(site + QStringLiteral("/index.htm"),
              "<HTML>\r\n<HEAD><TITLE>Vetrina</TITLE></HEAD>\r\n<BODY BGCOLOR=\"#FFFFF0\">\r\n"
              "<H2>Listino di prova</H2>\r\n"
              "<FONT FACE=\"Arial\" SIZE=\"5\" COLOR=\"#FF0000\">Offerta del mese</FONT>\r\n"
              "<P><IMG SRC=\"foto/quadro.png\" WIDTH=\"120\" HEIGHT=\"90\" ALT=\"Quadro\"></P>\r\n"
              "<TABLE BORDER=\"1\" CELLPADDING=\"4\">\r\n"
              "<TR><TH>Articolo</TH><TH>Prezzo</TH></TR>\r\n"
              "<TR><TD>Tastiera</TD><TD>25,00</TD></TR>\r\n"
              "<TR><TD>Mouse</TD><TD>12,50</TD></TR>\r\n"
              "</TABLE>\r\n</BODY>\r\n</HTML>\r\n");
    openShown(site + QStringLiteral("/index.htm"));
    ASSERT_TRUE(waitForJs(QStringLiteral("document.querySelector('img').complete"), true));
    QImage shot;
    // The engine's widget area, in the window's coordinates, so it can be cut out of a grab of the
    // whole window.
    const QRect view(engine().widget()->mapTo(frm.get(), QPoint()), engine().widget()->size());
    // Checks every second pixel in each direction for the exact red of the FONT, #FF0000, grabbing
    // the window anew on each poll.
    const auto redShown = [&] {
        shot = frm->grab().toImage();
        const QImage part = shot.copy(view);
        for (int y = 0; y < part.height(); y += 2)
            for (int x = 0; x < part.width(); x += 2)
                if (part.pixel(x, y) == qRgb(0xFF, 0, 0))
                    return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(redShown, Patience));
    const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
    // Saves the last grab, the one that showed the red.
    if (!shots.isEmpty())
        shot.save(shots + QStringLiteral("/preview-beside-source.png"));
}

}  // namespace
