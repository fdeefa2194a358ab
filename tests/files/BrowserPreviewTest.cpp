/*
 * Drives the browser preview commands mnuMSIE, mnuNavigator and mnuBrow2, and the browser paths
 * dialog, through the scripted platform, then checks the message boxes and the StartProgram or
 * OpenUrl calls it records. Each test queues its answers in platform.answers before the trigger
 * that shows a box. saveDocument gives the window a real file on disk, so the commands get past
 * the unsaved check. Two tests also call QtPlatform directly, tying the scripted results to what
 * the real layer returns.
 */
#include "platform/QtPlatform.h"
#include "FileTestSupport.h"

#include "core/QuoteMarker.h"
#include "core/StringTable.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "kit/ImageButton.h"
#include "files/BrowserPathsDialog.h"

#include <QScreen>

namespace {

using BrowserPreview = FileFixture;

// A saved document in a folder whose name has blanks.
QString saveDocument(FileFixture& f, MainWindow& w, const QString& dirPath)
{
    // Both the folder and the file name contain blanks, which
    // DocumentPathWithBlanksArrivesAsOneArgument relies on.
    const QString folder = dirPath + QStringLiteral("/le mie pagine");
    QDir().mkpath(folder);
    const QString doc = folder + QStringLiteral("/pagina di prova.htm");
    QFile file(doc);
    if (file.open(QIODevice::WriteOnly))
        file.write("<HTML></HTML>\r\n");
    file.close();
    // Setting only the file name is enough for the preview commands to treat the document as
    // saved, as the later tests show; the editor text is left as it is.
    w.document().fileName = doc;
    Q_UNUSED(f);
    return doc;
}

// With every path empty, the path check comes before the saved check: no document is saved here,
// yet the box is the missing-path warning and not the unsaved one. Only the first two commands are
// looped, because mnuBrow2 without a path falls back on the default browser instead.
TEST_F(BrowserPreview, PathNotSetIsTestedFirst)
{
    MainWindow& w = start();
    w.state().settings.browserPaths = {};
    for (const char* command : {"mnuMSIE", "mnuNavigator"}) {
        // Clearing the recorded calls also empties boxes(), so each pass sees exactly one box.
        platform.calls.clear();
        platform.answers.push_back(Platform::Answer::Ok);
        ASSERT_TRUE(trigger(QString::fromLatin1(command)));
        ASSERT_EQ(boxes().size(), 1) << command;
        EXPECT_EQ(boxes()[0].title, QStringLiteral("Attenzione"));
        EXPECT_EQ(boxes()[0].text,
                  QString::fromUtf8("Non è stato definito il percorso per questo browser!"));
        EXPECT_EQ(boxes()[0].icon, Platform::Icon::None);
        EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::StartProgram).isEmpty());
    }
}

// All three paths are set, so the path check passes and the unsaved check is reached; mnuBrow2 is
// included because its own path is set here too.
TEST_F(BrowserPreview, UnsavedDocumentGivesMessage9002)
{
    MainWindow& w = start();
    w.state().settings.browserPaths = {QStringLiteral("/usr/bin/ie"),
                                       QStringLiteral("/usr/bin/nav"),
                                       QStringLiteral("/usr/bin/altro")};
    for (const char* command : {"mnuMSIE", "mnuNavigator", "mnuBrow2"}) {
        platform.calls.clear();
        platform.answers.push_back(Platform::Answer::Ok);
        ASSERT_TRUE(trigger(QString::fromLatin1(command)));
        ASSERT_EQ(boxes().size(), 1) << command;
        EXPECT_EQ(boxes()[0].title, QStringLiteral("Attenzione..."));
        // The expected text is string 9002 run through QuoteMarker::MessageText. The startsWith
        // check pins the opening words independently of the table lookup.
        EXPECT_EQ(boxes()[0].text, QuoteMarker::MessageText(StringTable::text(9002)));
        EXPECT_TRUE(boxes()[0].text.startsWith(
            QString::fromUtf8("Il documento creato non è stato salvato!\r\n\r\nE`")));
        EXPECT_EQ(boxes()[0].icon, Platform::Icon::Exclamation);
        EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::StartProgram).isEmpty());
    }
}

TEST_F(BrowserPreview, MissingBrowserProgramIsError53)
{
    MainWindow& w = start();
    saveDocument(*this, w, dir.path());
    // Only the Navigator slot points at a program that does not exist under the test folder.
    w.state().settings.browserPaths[1] = path(QStringLiteral("non esiste/navigator"));
    // The real layer's answer for a missing program, then the message the command shows for it.
    EXPECT_EQ(QtPlatform().startProgram(w.state().settings.browserPaths[1], {}), 53);
    platform.startResult = 53;
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuNavigator")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Errore!"));
    // The command shows the number as it is, in an Errore! box with the critical icon.
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Errore n.53"));
    EXPECT_EQ(boxes()[0].icon, Platform::Icon::Critical);

    platform.calls.clear();
    // A result of 5 gives a fixed message instead of the numbered error.
    platform.startResult = 5;
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuNavigator")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text, QStringLiteral("Puoi lanciare UNA sola istanza del Programma!"));
}

TEST_F(BrowserPreview, DocumentPathWithBlanksArrivesAsOneArgument)
{
    MainWindow& w = start();
    const QString doc = saveDocument(*this, w, dir.path());
    // A "browser" that writes each argument it receives on a line of its own.
    const QString folder = path(QStringLiteral("browser finto"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString script = folder + QStringLiteral("/browser.sh");
    const QString record = path(QStringLiteral("argomenti.txt"));
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script writes its argument count, then each argument on its own line, into a
        // temporary file, and then renames that file onto record. The file therefore appears only
        // when complete, and the polling loop never reads half of it.
        f.write("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$0.tmp\"\n"
                "mv \"$0.tmp\" \"" +
                record.toUtf8() + "\"\n");
        f.close();
        // The owner execute bit lets QtPlatform start the script directly.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    w.state().settings.browserPaths[0] = script;
    // Even with the editor text changed after the file was saved, the command shows no box and
    // passes the saved path.
    w.editor()->setText(QStringLiteral("modifiche non salvate"));
    platform.startResult = 0;
    ASSERT_TRUE(trigger(QStringLiteral("mnuMSIE")));
    EXPECT_TRUE(boxes().isEmpty());
    const auto starts = platform.callsOf(ScriptedPlatform::Kind::StartProgram);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].text, script);
    // Exactly one argument: the whole path with its blanks, not split into words.
    EXPECT_EQ(starts[0].arguments, QStringList{doc});

    // The real layer hands the program exactly those arguments, no shell between.
    EXPECT_EQ(QtPlatform().startProgram(starts[0].text, starts[0].arguments), 0);

    // startProgram may return before the script has run, so this polls for up to ten seconds.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(record) && !deadline.hasExpired())
        QTest::qWait(20);
    // A count of 1 followed by the full document path on a single line.
    EXPECT_EQ(readFile(record), "1\n" + doc.toUtf8() + "\n");
}

// browserPaths[2] is not set at first, so mnuBrow2 opens the document through OpenUrl instead of
// starting a program.
TEST_F(BrowserPreview, OtherBrowserFallsBackOnTheDefaultOne)
{
    MainWindow& w = start();
    const QString doc = saveDocument(*this, w, dir.path());
    platform.openUrlResult = true;
    ASSERT_TRUE(trigger(QStringLiteral("mnuBrow2")));
    const auto urls = platform.callsOf(ScriptedPlatform::Kind::OpenUrl);
    ASSERT_EQ(urls.size(), 1);
    // The URL must convert back to exactly the saved local path.
    EXPECT_EQ(QUrl(urls[0].text).toLocalFile(), doc);
    EXPECT_TRUE(boxes().isEmpty());

    // A false result from openUrl gives an Errore! box.
    platform.openUrlResult = false;
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuBrow2")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Errore!"));

    // With its path set, it starts like the other two.
    platform.calls.clear();
    platform.startResult = 0;
    // Once the path is set, StartProgram is used and OpenUrl is not called at all.
    w.state().settings.browserPaths[2] = QStringLiteral("/opt/altro/browser");
    ASSERT_TRUE(trigger(QStringLiteral("mnuBrow2")));
    const auto starts = platform.callsOf(ScriptedPlatform::Kind::StartProgram);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].text, QStringLiteral("/opt/altro/browser"));
    EXPECT_EQ(starts[0].arguments, QStringList{doc});
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::OpenUrl).isEmpty());
}

TEST_F(BrowserPreview, BrowserPathsDialogSetsPathsOnlyThroughItsButtons)
{
    MainWindow& w = start();
    w.state().settings.browserPaths = {QStringLiteral("/usr/bin/uno"),
                                       QStringLiteral("/usr/bin/due"), QString()};
    const QString chosen = QStringLiteral("/usr/bin/scelto");
    // Queued file names are taken in click order: BrowCmd_1 gets chosen, and BrowCmd_0 gets the
    // empty name of a cancelled chooser.
    platform.fileNames.push_back(chosen);
    platform.fileNames.push_back(QString());  // the second is cancelled
    // The callback runs against the live dialog: it checks the title, the layout and each row's
    // controls, clicks the buttons, and returns the dialog's result as the answer.
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Percorso Browsers usati"));
        checkDialogLook(d, QStringLiteral("BrowFrm"));
        auto* frame = d.findChild<QGroupBox*>();
        EXPECT_EQ(frame ? frame->title() : QString(),
                  QStringLiteral("Inserire i percorsi dei programmi di Browsing usati: "));
        const char* labels[] = {
            "Percorso di MS Internet Explorer:", "Persorso di Netscape navigator:",
            "Persorso di altro programma usato:"};
        for (int i = 0; i < 3; ++i) {
            // Controls are found by object name with the row index appended, from 0 to 2, and each
            // field must start with that row's current setting.
            auto* label = d.findChild<QLabel*>(QStringLiteral("PathLbl_%1").arg(i));
            // The visible text (the access key's "&" aside).
            EXPECT_EQ(label ? QString(label->text()).remove(u'&') : QString(),
                      QString::fromLatin1(labels[i]));
            auto* field = d.findChild<QLineEdit*>(QStringLiteral("PathTxt_%1").arg(i));
            EXPECT_EQ(field ? field->text() : QString(), w.state().settings.browserPaths[i]);
            EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("BrowCmd_%1").arg(i)));
        }
        d.findChild<QPushButton*>(QStringLiteral("BrowCmd_1"))->click();
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("PathTxt_1"))->text(), chosen);
        // A cancelled dialog empties the path: that is how a browser is taken off.
        d.findChild<QPushButton*>(QStringLiteral("BrowCmd_0"))->click();
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("PathTxt_0"))->text(), QString());
        auto* cancel = d.findChild<ImageButton*>(QStringLiteral("InitImg_3"));
        EXPECT_EQ(cancel->toolTip(), QStringLiteral("Annulla operazione"));
        EXPECT_EQ(d.findChild<ImageButton*>(QStringLiteral("InitImg_1"))->toolTip(),
                  QStringLiteral("Chiude"));
        // Cancelling closes the dialog; the settings below show that paths already chosen through
        // the buttons remain.
        cancel->click();
        return d.result();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuBrow")));
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::RunDialog).size(), 1);

    // "Annulla operazione" does not undo a chosen path.
    EXPECT_EQ(w.state().settings.browserPaths[1], chosen);
    // The cancelled chooser's empty path also stays, which removes the first browser from the
    // settings.
    EXPECT_EQ(w.state().settings.browserPaths[0], QString());
    const auto dialogs = platform.callsOf(ScriptedPlatform::Kind::OpenFileName);
    ASSERT_EQ(dialogs.size(), 2);
    // The chooser asks for any program: a single catch-all filter, with no proposed name and no
    // default suffix.
    EXPECT_EQ(dialogs[0].request.title, QStringLiteral("Percorso Browsers..."));
    EXPECT_EQ(dialogs[0].request.filters, QStringList{QStringLiteral("Programmi (*)")});
    EXPECT_EQ(dialogs[0].request.proposedName, QString());
    EXPECT_EQ(dialogs[0].request.defaultSuffix, QString());
}

TEST_F(BrowserPreview, BrowserPathsDialogOpensInTheMiddleOfTheScreen)
{
    MainWindow& w = start();
    w.setGeometry(0, 0, 300, 200);
    w.show();
    BrowserPathsDialog dialog(w.state().settings.browserPaths, platform, &w);
    dialog.show();
    const QRect screen = dialog.screen()->availableGeometry();
    // The dialog's frame centre must lie within two pixels (Manhattan distance) of the available
    // screen's centre, even though its parent sits at 0,0 and is only 300 by 200.
    EXPECT_LE((dialog.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

}  // namespace
