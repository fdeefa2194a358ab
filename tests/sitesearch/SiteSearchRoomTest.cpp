/*
 * Runs the site search and replace commands end to end on a temporary folder of small pages, with
 * the files room installed so a page can be opened in the editor. Each test scripts the search
 * dialog through the platform and triggers the command. It then waits on the SiteResultsPage the
 * command produces, which fills a tree of files and matching lines while searching() stays true.
 * The tests cover where the results appear, cancelling midway and opening a page at a match. They
 * also cover the replace preview and which files replace writes, the dialog's refusals and plain
 * keyboard use.
 */
#include "core/CommandNames.h"
#include "files/FileCommands.h"
#include "sitesearch/SiteResultsPage.h"
#include "sitesearch/SiteSearchDialog.h"
#include "sitesearch/SiteSearchRoom.h"
#include "support/QStringPrint.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using S = QsciScintilla;

// matchCase and regex are written into the dialog every time, so their defaults here override the
// dialog's own choice.
struct Fill {
    QString pattern;
    QString replacement;
    bool matchCase = false;
    bool regex = false;
    QString folder;  // empty: as the dialog proposes
};

class SiteSearchRoomTest : public RoomFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        QDir(root).mkpath(QStringLiteral("sub"));
        // The pages hold the same word in different byte encodings, with CRLF or LF line ends, and
        // the expected rows show each one decoded to the same text.
        write(QStringLiteral("latin.htm"), "<p>Caff\xE8 al bar</p>\r\n<p>un caff\xE8</p>\r\n");
        write(QStringLiteral("sub/utf8.html"), "<p>Il caff\xC3\xA8 \xE2\x82\xAC</p>\n");
        write(QStringLiteral("other.htm"), "<p>caff\xE8 freddo</p>");
        write(QStringLiteral("page.htm"), "<p>Pagina</p>\r\n<p>caff\xE8</p>\r\n");
        window.resize(800, 500);
        editor->setGeometry(0, 0, 800, 500);
        install(installFilesRoom);
        install(installSiteSearchRoom);
        window.show();
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(root + u'/' + name);
        // An ASSERT in a void helper returns from write only; the test that called it goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray read(const QString& name) const
    {
        QFile f(root + u'/' + name);
        // A missing file reads as a marker text, so a failed comparison shows a readable value
        // rather than empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    // Scripts the dialog: fills it as `fill` says and presses its OK button.
    void script(const Fill& fill, const QString& shot = {})
    {
        // fill and shot are captured by value because the handler runs later, inside trigger.
        platform.dialogs.push_back([fill, shot](QDialog& d) {
            EXPECT_EQ(d.objectName(), SiteSearchDialog::ObjectName);
            d.findChild<QComboBox*>(QStringLiteral("CercaCmb"))->setEditText(fill.pattern);
            // Only the replace dialog has this field, so it is filled only when found.
            if (auto* r = d.findChild<QLineEdit*>(QStringLiteral("SostituisciTxt")))
                r->setText(fill.replacement);
            d.findChild<QCheckBox*>(QStringLiteral("MatchCaseChk"))->setChecked(fill.matchCase);
            d.findChild<QCheckBox*>(QStringLiteral("RegexChk"))->setChecked(fill.regex);
            if (!fill.folder.isEmpty())
                d.findChild<QLineEdit*>(QStringLiteral("CartellaTxt"))->setText(fill.folder);
            if (!shot.isEmpty())
                checkDialogLook(d, shot);
            d.findChild<QPushButton*>(QStringLiteral("CercaCmd"))->click();
            return d.result();
        });
    }

    SiteResultsPage* page() const { return window.findChild<SiteResultsPage*>(); }

    // Runs a command whose dialog `fill` fills, and waits for the search to end.
    SiteResultsPage* run(const QString& command, const Fill& fill, const QString& shot = {})
    {
        script(fill, shot);
        EXPECT_TRUE(trigger(command));
        // There is no page when the dialog was refused or cancelled, and callers then assert on
        // the null pointer.
        SiteResultsPage* p = page();
        if (!p)
            return nullptr;
        // Waits up to 20 s for the search to end, then 20 ms more, so events posted at the end are
        // processed before the list is read.
        EXPECT_TRUE(QTest::qWaitFor([p] { return !p->searching(); }, 20000));
        QTest::qWait(20);
        return p;
    }

    // Flattens the tree: each file as its name, then each match as "line|text", plus
    // "|replacement" when the list has a third column, as replace previews do.
    QStringList rows(const SiteResultsPage* p) const
    {
        QStringList out;
        QTreeWidget* list = p->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* file = list->topLevelItem(i);
            out << file->text(0);
            for (int k = 0; k < file->childCount(); ++k) {
                QString row = file->child(k)->text(0) + u'|' + file->child(k)->text(1);
                if (list->columnCount() > 2)
                    row += u'|' + file->child(k)->text(2);
                out << row;
            }
        }
        return out;
    }

    void openPage(const QString& name)
    {
        bench.openDocument(root + u'/' + name);
        ASSERT_EQ(openDoc.fileName, root + u'/' + name);
    }

    void shoot(QWidget* w, const QString& name)
    {
        // Screenshots are saved only when ZENFO_SHOT_DIR is set; otherwise nothing is written.
        const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
        if (!shots.isEmpty())
            w->grab().save(shots + u'/' + name + QStringLiteral(".png"));
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(SiteSearchRoomTest, ListsMatchesAsTheyComeAndOpensAPageAtItsLine)
{
    // The dialog proposes the open page's folder.
    openPage(QStringLiteral("page.htm"));
    // The pattern is upper case with case matching off, so lower-case matches count too.
    SiteResultsPage* p = run(QString(Cmd::SiteSearch), {QStringLiteral("CAFFÈ")},
                             QStringLiteral("SiteSearchDialog"));
    ASSERT_TRUE(p);
    // Without a site area, the results open in exactly one separate window.
    ASSERT_EQ(platform.callsOf(ScriptedPlatform::Kind::ShowWindow).size(), 1);
    const QString sub = QStringLiteral("sub") + QDir::separator() + QStringLiteral("utf8.html");
    EXPECT_EQ(rows(p),
              (QStringList{QStringLiteral("latin.htm"), QStringLiteral("1|<p>Caffè al bar</p>"),
                           QStringLiteral("2|<p>un caffè</p>"), QStringLiteral("other.htm"),
                           QStringLiteral("1|<p>caffè freddo</p>"),
                           QStringLiteral("page.htm (aperto nell'editor)"),
                           QStringLiteral("2|<p>caffè</p>"), sub,
                           QStringLiteral("1|<p>Il caffè €</p>")}));
    shoot(platform.windows.last(), QStringLiteral("SiteSearchResults"));

    // Enter on a row of another page: the unsaved-changes question first; Cancel stays.
    editor->append(QStringLiteral("x"));
    QTreeWidget* list = p->list();
    // Top-level item 3 is sub/utf8.html.
    list->setCurrentItem(list->topLevelItem(3)->child(0));
    platform.answers.push_back(Platform::Answer::Cancel);
    QTest::keyClick(list, Qt::Key_Return);
    // Cancel keeps page.htm open.
    EXPECT_EQ(openDoc.fileName, root + QStringLiteral("/page.htm"));
    platform.answers.push_back(Platform::Answer::Ok);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(openDoc.fileName, root + QStringLiteral("/sub/utf8.html"));
    // Opening the page selects the matched word on its line.
    EXPECT_EQ(editor->selectedText(), QStringLiteral("caffè"));
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
    // A row of the page in the editor only moves the caret.
    list->setCurrentItem(list->topLevelItem(3)->child(0));
    // Moving the caret away first shows that Enter selects the match again in the page already
    // open.
    editor->setCursorPosition(0, 0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("caffè"));
}

TEST_F(SiteSearchRoomTest, ResultsGoToTheSiteAreaWhenThereIsOne)
{
    QList<std::pair<QWidget*, QString>> shown;
    QWidget area;
    // The recorder reparents the page into a local widget, so it is found there and destroyed with
    // that widget.
    bench.showInSiteArea = [&](QWidget* page, const QString& title) {
        page->setParent(&area);
        shown.append({page, title});
    };
    // This folder holds a single page, while the open page's folder holds more.
    bench.siteFolder = [this] { return root + QStringLiteral("/sub"); };
    SiteResultsPage* p = nullptr;
    script({QStringLiteral("caffè")});
    ASSERT_TRUE(trigger(QString(Cmd::SiteSearch)));
    p = area.findChild<SiteResultsPage*>();
    ASSERT_TRUE(p);
    ASSERT_TRUE(QTest::qWaitFor([p] { return !p->searching(); }, 20000));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].second, QStringLiteral("Cerca nel sito"));
    // With a site area, no separate window is opened.
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::ShowWindow).isEmpty());
    // The site panel's folder, not the open page's.
    EXPECT_EQ(p->files().size(), 1);
}

TEST_F(SiteSearchRoomTest, CancelStopsASearchMidway)
{
    // Thousands of files keep the search running long enough for the cancel click to land before
    // it ends.
    for (int i = 0; i < 4000; ++i)
        write(QStringLiteral("sub/p%1.htm").arg(i, 4, 10, QChar(u'0')), "<p>caff\xE8</p>");
    // The folder is given as root, so without the cancel every page would be searched.
    script({QStringLiteral("caffè"), {}, false, false, root});
    ASSERT_TRUE(trigger(QString(Cmd::SiteSearch)));
    SiteResultsPage* p = page();
    ASSERT_TRUE(p);
    p->findChild<QPushButton*>(QStringLiteral("AnnullaRicercaCmd"))->click();
    ASSERT_TRUE(QTest::qWaitFor([p] { return !p->searching(); }, 20000));
    QTest::qWait(20);
    // 4004 is every page in the folder, so fewer proves that the search stopped early.
    EXPECT_LT(p->files().size(), 4004);
    EXPECT_TRUE(p->findChild<QLabel*>(QStringLiteral("SommarioLbl"))
                    ->text()
                    .contains(QStringLiteral("(ricerca annullata)")));
}

TEST_F(SiteSearchRoomTest, ReplaceShowsAPreviewAndWritesOnlyTheTickedFiles)
{
    openPage(QStringLiteral("page.htm"));
    editor->append(QStringLiteral("<p>caffè nuovo</p>"));  // not saved: the editor is searched
    const QString before = text();
    // The replacement holds non-ASCII characters. The expected bytes below show that latin.htm
    // keeps its encoding and gets the arrow as a numeric entity.
    SiteResultsPage* p = run(QString(Cmd::SiteReplace),
                             {QStringLiteral("caffè"), QStringLiteral("tè €→")},
                             QStringLiteral("SiteReplaceDialog"));
    ASSERT_TRUE(p);
    QTreeWidget* list = p->list();
    // Four files, page.htm among them because its text in the editor is searched.
    ASSERT_EQ(list->topLevelItemCount(), 4);
    EXPECT_EQ(rows(p).mid(0, 3),
              (QStringList{QStringLiteral("latin.htm"),
                           QStringLiteral("1|<p>Caffè al bar</p>|<p>tè €→ al bar</p>"),
                           QStringLiteral("2|<p>un caffè</p>|<p>un tè €→</p>")}));
    shoot(platform.windows.last(), QStringLiteral("SiteReplacePreview"));
    // other.htm is left as it is; latin.htm changes on disk after the search.
    list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // Rewriting this file after the search makes replace skip it and name it in the summary.
    write(QStringLiteral("sub/utf8.html"), "<p>Il caff\xC3\xA8 \xE2\x82\xAC di nuovo</p>\n");
    // Ok is queued for the question that the replace asks before writing.
    platform.answers.push_back(Platform::Answer::Ok);
    p->findChild<QPushButton*>(QStringLiteral("SostituisciCmd"))->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty(); }, 20000));
    const QString summary = platform.callsOf(ScriptedPlatform::Kind::MessageBox).last().text;
    // Four matches in two files: latin.htm's two plus the two in the editor page. other.htm is
    // unticked and utf8.html changed.
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Sostituite 4 corrispondenze in 2 file.")))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(QDir::toNativeSeparators(root + QStringLiteral("/sub/utf8.html")) +
                                 QStringLiteral(" (cambiato dopo la ricerca)")))
        << summary.toStdString();
    EXPECT_EQ(read(QStringLiteral("latin.htm")),
              QByteArray("<p>t\xE8 \x80&#8594; al bar</p>\r\n<p>un t\xE8 \x80&#8594;</p>\r\n"));
    EXPECT_EQ(read(QStringLiteral("other.htm")), QByteArray("<p>caff\xE8 freddo</p>"));
    EXPECT_EQ(read(QStringLiteral("sub/utf8.html")),
              QByteArray("<p>Il caff\xC3\xA8 \xE2\x82\xAC di nuovo</p>\n"));
    // The page in the editor changed there, not on disk, and one undo takes it back.
    EXPECT_EQ(read(QStringLiteral("page.htm")), QByteArray("<p>Pagina</p>\r\n<p>caff\xE8</p>\r\n"));
    // The replacements went into the editor only, and one undo reverts both, so they form a single
    // undo step.
    EXPECT_EQ(text(), QStringLiteral("<p>Pagina</p>\r\n<p>tè €→</p>\r\n<p>tè €→ nuovo</p>"));
    editor->undo();
    EXPECT_EQ(text(), before);
    // The list is spent: nothing more can be written from it.
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_FALSE(p->findChild<QPushButton*>(QStringLiteral("SostituisciCmd"))->isVisible());
}

TEST_F(SiteSearchRoomTest, APageEditedInTheEditorAfterTheSearchIsNamedAndLeftAsItIs)
{
    openPage(QStringLiteral("page.htm"));
    SiteResultsPage* p = run(QString(Cmd::SiteReplace),
                             {QStringLiteral("Pagina"), QStringLiteral("Foglio"), true});
    ASSERT_TRUE(p);
    ASSERT_EQ(p->files().size(), 1);
    // Editing after the search makes the page differ from the text that was searched.
    editor->append(QStringLiteral("!"));
    const QString edited = text();
    platform.answers.push_back(Platform::Answer::Ok);
    p->findChild<QPushButton*>(QStringLiteral("SostituisciCmd"))->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty(); }, 20000));
    const auto box = platform.callsOf(ScriptedPlatform::Kind::MessageBox).last();
    // Nothing is replaced, the page is named as changed in the editor, and its text stays as
    // edited.
    EXPECT_EQ(box.text,
              QStringLiteral("Nessuna corrispondenza sostituita.\n\nFile cambiati dopo "
                             "la ricerca, lasciati come erano:\n") +
                  QDir::toNativeSeparators(root + QStringLiteral("/page.htm")) +
                  QStringLiteral(" (cambiato nell'editor dopo la ricerca)"));
    EXPECT_EQ(box.icon, Platform::Icon::Exclamation);
    EXPECT_EQ(text(), edited);
}

TEST_F(SiteSearchRoomTest, TheDialogRefusesWhatCannotBeSearchedAndCancelDoesNothing)
{
    struct Case {
        Fill fill;
        const char* message;
    };
    // Each case fails the dialog's own check: an empty pattern, an unbalanced regex and a missing
    // folder.
    const Case cases[] = {
        {{QString(), {}, false, false, root}, "Scrivere il testo da cercare."},
        {{QStringLiteral("a("), {}, false, true, root},
         "Espressione regolare non valida: parentesi tonde ( ) non bilanciate"},
        {{QStringLiteral("a"), {}, false, false, root + QStringLiteral("/nessuna")},
         "La cartella non esiste:"},
    };
    for (const Case& c : cases) {
        // Clearing the calls makes each case count only its own message box.
        platform.calls.clear();
        // Ok answers the message box that the refusal shows.
        platform.answers.push_back(Platform::Answer::Ok);
        platform.dialogs.push_back([&c](QDialog& d) {
            d.findChild<QComboBox*>(QStringLiteral("CercaCmb"))->setEditText(c.fill.pattern);
            d.findChild<QCheckBox*>(QStringLiteral("RegexChk"))->setChecked(c.fill.regex);
            d.findChild<QLineEdit*>(QStringLiteral("CartellaTxt"))->setText(c.fill.folder);
            d.findChild<QPushButton*>(QStringLiteral("CercaCmd"))->click();
            // After a refusal the dialog is still open or at least not accepted, and Annulla then
            // closes it.
            EXPECT_TRUE(d.isVisible() || d.result() != QDialog::Accepted);
            d.findChild<QPushButton*>(QStringLiteral("AnnullaCmd"))->click();
            return d.result();
        });
        ASSERT_TRUE(trigger(QString(Cmd::SiteSearch)));
        const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), 1) << c.message;
        EXPECT_TRUE(boxes[0].text.startsWith(QString::fromUtf8(c.message)))
            << boxes[0].text.toStdString();
        // A refused search produces no results page.
        EXPECT_FALSE(page()) << c.message;
    }
    // "Sfoglia..." takes the folder from the platform's chooser.
    platform.fileNames.push_back(root + QStringLiteral("/sub"));
    platform.dialogs.push_back([this](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("CartellaCmd"))->click();
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("CartellaTxt"))->text(),
                  QDir::toNativeSeparators(root + QStringLiteral("/sub")));
        // The file mask defaults to both htm and html.
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("FileTxt"))->text(),
                  QStringLiteral("*.htm;*.html"));
        // Returning Rejected without pressing a button means no search is run.
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(trigger(QString(Cmd::SiteSearch)));
    EXPECT_FALSE(page());
}

// From the keyboard alone: the pattern typed, Enter searches; Escape closes and searches nothing.
TEST_F(SiteSearchRoomTest, TheKeyboardAloneSearchesOrCancels)
{
    openPage(QStringLiteral("page.htm"));
    platform.dialogs.push_back([](QDialog& d) {
        QTest::keyClicks(d.findChild<QComboBox*>(QStringLiteral("CercaCmb"))->lineEdit(),
                         QStringLiteral("caff"));
        // Escape rejects the dialog even with a pattern typed.
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    ASSERT_TRUE(trigger(QString(Cmd::SiteSearch)));
    EXPECT_FALSE(page());

    platform.dialogs.push_back([](QDialog& d) {
        auto* pattern = d.findChild<QComboBox*>(QStringLiteral("CercaCmb"));
        EXPECT_EQ(d.focusWidget(), pattern);  // the dialog opens on the pattern
        QTest::keyClicks(pattern->lineEdit(), QStringLiteral("caff"));
        // Return in the pattern field accepts the dialog, as the search button would.
        QTest::keyClick(pattern->lineEdit(), Qt::Key_Return);
        return d.result();
    });
    ASSERT_TRUE(trigger(QString(Cmd::SiteSearch)));
    SiteResultsPage* p = page();
    ASSERT_TRUE(p);
    EXPECT_TRUE(QTest::qWaitFor([p] { return !p->searching(); }, 20000));
    // The typed text occurs in the pages, so rows appear.
    EXPECT_FALSE(rows(p).isEmpty());
}

}  // namespace
