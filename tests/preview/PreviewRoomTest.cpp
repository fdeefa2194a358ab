// The preview pane on the offscreen platform, with no engine module in reach: the tick, the
// place beside the editor and its memory, what the pane says when the engine cannot start,
// and that nothing of the engine is loaded before the pane is first shown.
#include "core/CommandNames.h"
#include "preview/EngineLoader.h"
#include "preview/PreviewController.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewRoom.h"
#include "support/QStringPrint.h"
#include "support/TestSupport.h"

#include <QSettings>
#include <QSplitter>
#include <QTest>

namespace {

class PreviewRoomTest : public EditorFixture {
protected:
    MainWindow& startShown()
    {
        start();
        frm->resize(1000, 700);
        frm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        return *frm;
    }
    PreviewController* preview() { return PreviewController::of(frm->workbench()); }
    QSplitter* splitter() { return frm->findChild<QSplitter*>(QStringLiteral("EditorSplitter")); }
    QSettings place() { return {PreviewPlace::fileName(), QSettings::IniFormat}; }
};

// First in this program: every test case runs as a process of its own, and this one must find
// the process without the engine.
TEST_F(PreviewRoomTest, AWindowThatNeverShowsThePaneLoadsNoEngine)
{
    if (EngineLoader::engineInProcess())
        GTEST_SKIP() << "an earlier test of this process loaded the engine";
    startShown();
    setText(QStringLiteral("<HTML><BODY><H1>Titolo</H1></BODY></HTML>"));
    QTest::keyClicks(frm->editor(), QStringLiteral("abc"));
    QTest::qWait(PreviewController::PauseMs * 2);
    EXPECT_FALSE(EngineLoader::engineInProcess());
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(splitter(), nullptr);  // the editor is laid out exactly as before
    EXPECT_FALSE(QFile::exists(PreviewPlace::fileName()));
}

TEST_F(PreviewRoomTest, TheTickPutsThePaneBesideTheEditorAndTakesItAway)
{
    startShown();
    EditorText* editor = frm->editor();
    const QRect alone = editor->geometry();
    ASSERT_TRUE(trigger(Cmd::Preview));
    ASSERT_NE(preview(), nullptr);
    PreviewPane* pane = preview()->pane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(frm->commands().isChecked(Cmd::Preview));
    // The editor keeps its parent and its top; the pane takes the right of its place.
    EXPECT_EQ(editor->parentWidget()->objectName(), QStringLiteral("client"));
    const QRect shared = editor->geometry();
    const QRect paneRect(pane->mapTo(editor->parentWidget(), QPoint()), pane->size());
    EXPECT_EQ(shared.topLeft(), alone.topLeft());
    EXPECT_EQ(shared.height(), alone.height());
    EXPECT_LT(shared.right(), paneRect.left());
    EXPECT_LE(paneRect.right(), alone.right());
    EXPECT_EQ(paneRect.top(), alone.top());

    ASSERT_TRUE(trigger(Cmd::Preview));
    EXPECT_FALSE(pane->isVisible());
    EXPECT_FALSE(frm->commands().isChecked(Cmd::Preview));
    EXPECT_EQ(editor->geometry(), alone);
}

TEST_F(PreviewRoomTest, WhereTheEngineCannotStartThePaneSaysSoAndTheEditorGoesOn)
{
    startShown();
    ASSERT_TRUE(trigger(Cmd::Preview));
    PreviewPane* pane = preview()->pane();
    EXPECT_EQ(preview()->engine(), nullptr);
    EXPECT_TRUE(pane->message().startsWith(
        QString::fromUtf8("L'anteprima non è disponibile: il motore che disegna le pagine")))
        << pane->message().toStdString();
    EXPECT_TRUE(pane->message().contains(QStringLiteral("zenfo-preview-engine.so")));
    // Typing goes on as ever.
    setText(QStringLiteral("<P>x</P>"));
    frm->editor()->setFocus();
    QTest::keyClick(frm->editor(), Qt::Key_End);
    QTest::keyClicks(frm->editor(), QStringLiteral("yz"));
    EXPECT_EQ(text(), QStringLiteral("<P>x</P>yz"));
    const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
    if (!shots.isEmpty())
        frm->grab().save(shots + QStringLiteral("/preview-no-engine.png"));
}

TEST_F(PreviewRoomTest, F12ShowsAndHidesThePaneFromTheEditor)
{
    startShown();
    frm->activateWindow();
    frm->editor()->setFocus();
    QTest::keyClick(frm->editor(), Qt::Key_F12);
    ASSERT_NE(preview(), nullptr);
    EXPECT_TRUE(preview()->isShown());
    QTest::keyClick(frm->editor(), Qt::Key_F12);
    EXPECT_FALSE(preview()->isShown());
    EXPECT_EQ(text(), QString());  // the key typed nothing
}

TEST_F(PreviewRoomTest, ThePlaceIsKeptBesideEditorIniAndComesBackAtTheNextStart)
{
    startShown();
    ASSERT_TRUE(trigger(Cmd::Preview));
    QSplitter* s = splitter();
    ASSERT_NE(s, nullptr);
    s->setSizes({500, 300});
    const QList<int> before = s->sizes();
    // The author drags the handle a little.
    QSplitterHandle* handle = s->handle(1);
    const QPoint middle = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    QTest::mouseMove(handle, middle - QPoint(40, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle - QPoint(40, 0));
    const QList<int> dragged = s->sizes();
    EXPECT_LT(dragged[0], before[0]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return place().contains(QStringLiteral("Larghezze")); }));
    EXPECT_EQ(place().value(QStringLiteral("Mostra")).toBool(), true);
    EXPECT_EQ(QFileInfo(PreviewPlace::fileName()).dir(),
              QFileInfo(dir.filePath(QStringLiteral("Editor.ini"))).dir());

    // The next start shows the pane again, once the window is up, with the same shares.
    frm.reset();
    startShown();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview() && preview()->isShown(); }));
    EXPECT_TRUE(frm->commands().isChecked(Cmd::Preview));
    const QList<int> again = splitter()->sizes();
    ASSERT_EQ(again.size(), 2);
    EXPECT_NEAR(double(again[0]) / (again[0] + again[1]),
                double(dragged[0]) / (dragged[0] + dragged[1]), 0.02);

    // Hidden, it stays hidden at the next start.
    ASSERT_TRUE(trigger(Cmd::Preview));
    frm.reset();
    startShown();
    QTest::qWait(50);
    EXPECT_EQ(preview(), nullptr);
    EXPECT_FALSE(frm->commands().isChecked(Cmd::Preview));
}

}  // namespace
