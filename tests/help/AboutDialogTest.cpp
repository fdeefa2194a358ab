/*
 * Drives the about box through a scripted platform that records each URL open, program start and
 * message box, and answers message boxes from a queue. Each test builds a fresh dialog over the
 * fixture's main window. It then finds widgets by object name and checks texts, tooltips, cursors
 * and window flags, or the platform calls that clicks and keys produce. A message-box answer has
 * to be queued before the action that raises the box.
 */
#include "support/QStringPrint.h"
#include "kit/ImageButton.h"
#include "help/AboutInfo.h"
#include "help/AboutDialog.h"
#include "support/ScriptedPlatform.h"
#include "support/DialogTestSupport.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Title = QStringLiteral("Zenfo!HTML Editor");

class AboutDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Links succeed unless a test says otherwise. The 800x600 main window is the parent whose
        // size decides where the box is placed.
        platform.openUrlResult = true;
        main.resize(800, 600);
    }
    // On a miss this records a failure and still returns null, so a pointer kept for later use is
    // asserted before use.
    template <typename T> T* child(AboutDialog& d, const char* name)
    {
        T* w = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QList<ScriptedPlatform::Call> calls(ScriptedPlatform::Kind kind) const
    {
        return platform.callsOf(kind);
    }

    ScriptedPlatform platform;
    QWidget main;
};

TEST_F(AboutDialogTest, ShowsTitleVersionTextsAndTooltips)
{
    AboutDialog d(platform, Title, &main);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Informazioni su Zenfo!HTML Editor"));
    EXPECT_EQ(child<QLabel>(d, "lblTitle")->text(), Title);
    EXPECT_EQ(child<QLabel>(d, "lblVersion")->text(), QStringLiteral("Versione 1.0.119"));
    EXPECT_EQ(child<QLabel>(d, "lblDescription_0")->text(), About::DescriptionText());
    EXPECT_EQ(child<QLabel>(d, "lblDisclaimer")->text(), About::DisclaimerText());
    auto* mail = child<QLabel>(d, "lblDescription_1");
    auto* web = child<QLabel>(d, "Image1");
    ASSERT_TRUE(mail && web);
    EXPECT_EQ(mail->text(), About::ContactText());
    EXPECT_EQ(mail->toolTip(), QStringLiteral("Inviami un E-mail!"));
    EXPECT_EQ(web->toolTip(), QStringLiteral("Visita il mio sito Web!"));
    EXPECT_EQ(mail->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(child<QLabel>(d, "picIcon")->pixmap().isNull());
    EXPECT_FALSE(web->pixmap().isNull());
    EXPECT_EQ(child<ImageButton>(d, "cmdImg_1")->toolTip(), QStringLiteral("Chiude"));
    EXPECT_EQ(child<ImageButton>(d, "cmdImg_3")->toolTip(),
              QStringLiteral("Informazioni sul sistema"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    checkDialogLook(d, QStringLiteral("InfoFrm"));
}

TEST_F(AboutDialogTest, MailAndWebLinksByLeftClickOrKeyboard)
{
    AboutDialog d(platform, Title, &main);
    auto* mail = child<QLabel>(d, "lblDescription_1");
    auto* web = child<QLabel>(d, "Image1");
    ASSERT_TRUE(mail && web);
    // Right and middle clicks must open nothing; only the left button and the keys below count.
    QTest::mouseClick(web, Qt::RightButton);
    QTest::mouseClick(mail, Qt::MiddleButton);
    EXPECT_TRUE(calls(ScriptedPlatform::Kind::OpenUrl).isEmpty());

    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(web, Qt::LeftButton);
    // The dialog is shown first so that the labels can take focus and receive the key presses.
    d.show();
    mail->setFocus();
    QTest::keyClick(mail, Qt::Key_Return);
    web->setFocus();
    QTest::keyClick(web, Qt::Key_Space);
    const auto urls = calls(ScriptedPlatform::Kind::OpenUrl);
    // Four opens in the order of the actions: mail and web by click, then mail by Return and web
    // by Space.
    ASSERT_EQ(urls.size(), 4);
    EXPECT_EQ(urls[0].text, QStringLiteral("mailto:orvik.dalmen@example.com"));
    EXPECT_EQ(urls[1].text, QStringLiteral("https://www.example.com/orvik/"));
    EXPECT_EQ(urls[2].text, urls[0].text);
    EXPECT_EQ(urls[3].text, urls[1].text);
    EXPECT_TRUE(calls(ScriptedPlatform::Kind::MessageBox).isEmpty());
}

TEST_F(AboutDialogTest, AnAddressTheDesktopCannotOpenIsReported)
{
    platform.openUrlResult = false;
    AboutDialog d(platform, Title, &main);
    // Queued before the click, because the failed open raises a box that takes its answer from
    // this queue.
    platform.answers.push_back(Platform::Answer::Ok);
    QTest::mouseClick(child<QLabel>(d, "Image1"), Qt::LeftButton);
    ASSERT_EQ(calls(ScriptedPlatform::Kind::MessageBox).size(), 1);
    EXPECT_EQ(calls(ScriptedPlatform::Kind::MessageBox).first().title, Title);
    EXPECT_TRUE(calls(ScriptedPlatform::Kind::MessageBox)
                    .first()
                    .text.endsWith(QStringLiteral("\nhttps://www.example.com/orvik/")));
}

struct SysInfoCase {
    const char* name;
    std::optional<SysInfo::Program> found;
    int startResult;
    bool message;
};

// Without a found program nothing is started and the message appears. A found program with a
// nonzero start result, here 53, is started once and the message still appears.
TEST_F(AboutDialogTest, SystemInformationProgramOrTheMessage)
{
    const SysInfo::Program program{QStringLiteral("/usr/bin/hardinfo"), {}};
    const SysInfoCase cases[] = {
        {"started", program, 0, false},
        {"none on PATH", std::nullopt, 0, true},
        {"fails to start", program, 53, true},
    };
    for (const SysInfoCase& c : cases) {
        // Recorded calls are cleared and a new dialog is built for each case, so the counts belong
        // to that case alone.
        platform.calls.clear();
        platform.startResult = c.startResult;
        AboutDialog d(platform, Title, &main);
        // The lookup is replaced so that the case decides whether a program is found, whatever the
        // machine has installed.
        d.setSysInfoLookup([&c] { return c.found; });
        if (c.message)
            platform.answers.push_back(Platform::Answer::Ok);
        child<ImageButton>(d, "cmdImg_3")->click();
        EXPECT_EQ(calls(ScriptedPlatform::Kind::StartProgram).size(), c.found ? 1 : 0) << c.name;
        if (c.found) {
            EXPECT_EQ(calls(ScriptedPlatform::Kind::StartProgram).first().text, program.program)
                << c.name;
        }
        ASSERT_EQ(calls(ScriptedPlatform::Kind::MessageBox).size(), c.message ? 1 : 0) << c.name;
        if (c.message) {
            const auto box = calls(ScriptedPlatform::Kind::MessageBox).first();
            EXPECT_EQ(box.title, Title);
            EXPECT_EQ(
                box.text,
                QStringLiteral("Le informazioni sul sistema non sono disponibili in questa fase"));
            EXPECT_EQ(box.buttons, Platform::Buttons::Ok);
        }
    }
}

// Chiude must hide the shown box and leave Accepted as its result.
TEST_F(AboutDialogTest, ChiudeClosesTheBox)
{
    AboutDialog d(platform, Title, &main);
    d.show();
    child<ImageButton>(d, "cmdImg_1")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The main window moves between runs, yet the expected place uses only the screen's available area
// and the two frame sizes, so both runs must match BoxPosition whatever the main window's
// position.
TEST_F(AboutDialogTest, PlacedByTheMainWindowsSizeNotItsPosition)
{
    for (const QPoint mainPos : {QPoint(0, 0), QPoint(300, 200)}) {
        main.move(mainPos);
        AboutDialog d(platform, Title, &main);
        d.show();
        const QRect screen = main.screen()->availableGeometry();
        EXPECT_EQ(
            d.pos(),
            About::BoxPosition(screen, main.frameGeometry().size(), d.frameGeometry().size()));
        // Closed before the next run builds a new box.
        d.close();
    }
}

}  // namespace
