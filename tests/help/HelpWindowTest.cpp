/*
 * Tests of HelpWindow driven directly with a ScriptedPlatform. The window shows one topic at a
 * time in its page, and the tests read that page's document title, plain text and anchorClicked
 * signal. The contents tree, the back, forward and home buttons, the find field and its status
 * label are all looked up by object name, so those names are part of what is tested. A clicked
 * link either opens another topic and adds to the history, or is passed to the platform's openUrl,
 * with a message box when that fails. ShowHelpWindow and UseHelpWindow tie the window to a parent
 * widget and to the real QtPlatform.
 */
#include "support/QStringPrint.h"
#include "help/HelpIndex.h"
#include "help/HelpWindow.h"
#include "platform/QtPlatform.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    // Declared after platform, so it is built once the platform exists and destroyed before it.
    HelpWindow window{platform};

    // The page's document title, which a missing page sets to Pagina non trovata.
    QString title() const { return window.page()->documentTitle(); }
    // Finds a descendant widget by object name. When the widget is missing it records a failure
    // yet still returns null, so callers follow with an ASSERT before using the pointer.
    template <typename T> T* child(const char* name) const
    {
        T* w = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Saves a picture of the whole window only when the shot directory variable is set and not
    // empty. Otherwise the call does nothing, so the tests behave the same either way.
    void saveShot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZENFO_SHOT_DIR");
        if (!dir.isEmpty())
            window.grab().save(dir + u'/' + name + QStringLiteral(".png"));
    }
};

TEST_F(HelpWindowTest, EveryCommandsPageOpensWithItsOwnTitle)
{
    // Each command known to the help index must map to a topic whose page loads with a real title,
    // neither empty nor the not-found one.
    for (const QString& command : Help::KnownCommands()) {
        const QString topic = Help::TopicForCommand(command);
        window.openTopic(topic);
        EXPECT_EQ(window.currentTopic(), topic) << command.toStdString();
        EXPECT_FALSE(title().isEmpty()) << command.toStdString();
        EXPECT_NE(title(), QStringLiteral("Pagina non trovata")) << command.toStdString();
    }
}

TEST_F(HelpWindowTest, StartsOnTheContentsAndTheStartPage)
{
    // An empty topic falls back to Help::StartPage.
    window.openTopic(QString());
    EXPECT_EQ(window.currentTopic(), Help::StartPage);
    auto* tree = child<QTreeWidget>("HelpContents");
    ASSERT_NE(tree, nullptr);
    int items = 0;
    // The iterator walks the whole tree, nested items included, so the count must equal the flat
    // Help::Contents list: one tree item per entry.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++items;
    EXPECT_EQ(items, Help::Contents().size());
    // When the start page shows, the first contents entry is the current item, and the caption
    // begins with the fixed prefix that is followed by the page title.
    EXPECT_EQ(tree->currentItem()->text(0), Help::Contents().first().title);
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Guida di Zenfo!HTML Editor - ")));
}

TEST_F(HelpWindowTest, ContentsEntryOpensItsPage)
{
    auto* tree = child<QTreeWidget>("HelpContents");
    ASSERT_NE(tree, nullptr);
    const auto found = tree->findItems(QStringLiteral("Gestione tabella"),
                                       Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // The signal is emitted directly instead of clicking with the mouse, so the window need not be
    // shown.
    emit tree->itemClicked(found.first(), 0);
    EXPECT_EQ(window.currentTopic(), QStringLiteral("tabelle.html"));
    EXPECT_EQ(title(), QStringLiteral("Gestione tabella"));
}

TEST_F(HelpWindowTest, MissingPageIsAClearPageThatLeadsHome)
{
    // A topic with no page still becomes the current topic and is shown as a generated page that
    // names it. That page's link to index.html leads back to the start page.
    window.openTopic(QStringLiteral("non-esiste.html"));
    EXPECT_EQ(title(), QStringLiteral("Pagina non trovata"));
    const QString text = window.page()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("non-esiste.html")));
    EXPECT_TRUE(text.contains(QStringLiteral("La pagina di guida richiesta non esiste.")));
    emit window.page()->anchorClicked(QUrl(QStringLiteral("index.html")));
    EXPECT_EQ(window.currentTopic(), Help::StartPage);
}

TEST_F(HelpWindowTest, BackForwardAndHome)
{
    auto* back = child<QToolButton>("HelpBack");
    auto* forward = child<QToolButton>("HelpForward");
    auto* home = child<QToolButton>("HelpHome");
    ASSERT_TRUE(back && forward && home);
    window.openTopic(QStringLiteral("menu-file.html"));
    // History starts empty, so back is disabled after the first topic. A clicked link keeps its
    // fragment in currentTopic.
    EXPECT_FALSE(back->isEnabled());
    emit window.page()->anchorClicked(QUrl(QStringLiteral("barra-editor.html#Image1-3")));
    EXPECT_EQ(window.currentTopic(), QStringLiteral("barra-editor.html#Image1-3"));
    ASSERT_TRUE(back->isEnabled());
    // Back and then forward must return to the exact topics, fragment included. Home jumps to the
    // start page whatever the history holds.
    back->click();
    EXPECT_EQ(window.currentTopic(), QStringLiteral("menu-file.html"));
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(window.currentTopic(), QStringLiteral("barra-editor.html#Image1-3"));
    home->click();
    EXPECT_EQ(window.currentTopic(), Help::StartPage);
}

TEST_F(HelpWindowTest, KeysGoBackAndForwardAndIntoTheSearchField)
{
    // The window must be shown and active for key clicks to reach the page and for focusWidget to
    // report the find field.
    window.show();
    QApplication::setActiveWindow(&window);
    window.openTopic(QStringLiteral("menu-file.html"));
    window.openTopic(QStringLiteral("tasti.html"));
    window.page()->setFocus();
    // Alt+Left and Alt+Right move through the history just as the buttons do, and Ctrl+F moves
    // keyboard focus into the find field.
    QTest::keyClick(window.page(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window.currentTopic(), QStringLiteral("menu-file.html"));
    EXPECT_TRUE(child<QToolButton>("HelpForward")->isEnabled());
    QTest::keyClick(window.page(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window.currentTopic(), QStringLiteral("tasti.html"));
    QTest::keyClick(window.page(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("HelpFind"));
}

TEST_F(HelpWindowTest, SearchInThePageWrapsOnceAndSaysWhenNothingIsThere)
{
    auto* find = child<QLineEdit>("HelpFind");
    auto* status = child<QLabel>("HelpFindStatus");
    ASSERT_TRUE(find && status);
    window.openTopic(QStringLiteral("tasti.html"));
    find->setText(QStringLiteral("Ctrl+W"));
    // findNext searches the page for the find field's text and selects the match.
    ASSERT_TRUE(window.findNext());
    EXPECT_EQ(window.page()->textCursor().selectedText(), QStringLiteral("Ctrl+W"));
    const int first = window.page()->textCursor().position();
    // With a single occurrence, a second search wraps to the top and lands at the same cursor
    // position. Successful searches leave the status label empty.
    EXPECT_TRUE(window.findNext());  // the only occurrence: found again from the top
    EXPECT_EQ(window.page()->textCursor().position(), first);
    EXPECT_TRUE(status->text().isEmpty());

    find->setText(QStringLiteral("parola che non c'è"));
    // Return in the find field also searches, and a miss puts the not-found message in the status
    // label.
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(status->text(), QStringLiteral("Testo non trovato nella pagina"));
}

TEST_F(HelpWindowTest, OutsideAddressesGoToTheDesktop)
{
    window.openTopic(QStringLiteral("menu-aiuto.html"));
    // An outside address goes to the platform while the current topic stays. When openUrl fails,
    // the message text ends with a newline and the address, for mailto links as well.
    platform.openUrlResult = true;
    emit window.page()->anchorClicked(
        QUrl(QStringLiteral("https://www.example.com/orvik/zenfo-editor/")));
    ASSERT_EQ(platform.callsOf(ScriptedPlatform::Kind::OpenUrl).size(), 1);
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::OpenUrl).first().text,
              QStringLiteral("https://www.example.com/orvik/zenfo-editor/"));
    EXPECT_EQ(window.currentTopic(), QStringLiteral("menu-aiuto.html"));  // the page stays
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());

    platform.openUrlResult = false;
    platform.answers.push_back(Platform::Answer::Ok);
    emit window.page()->anchorClicked(QUrl(QStringLiteral("mailto:ufficio@example.com")));
    ASSERT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox)
                    .first()
                    .text.endsWith(QStringLiteral("\nmailto:ufficio@example.com")));
}

TEST_F(HelpWindowTest, EveryPictureOfEveryPageLoads)
{
    // Captures the src of every img tag. Each src is resolved against the page's qrc:/help/
    // location and then loaded through the page's own loadResource, so the test follows the same
    // lookup the page uses.
    const QRegularExpression img(QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\""));
    int pictures = 0;
    for (const HelpEntry& e : Help::Contents()) {
        const QUrl base(QStringLiteral("qrc:/help/") + Help::PageOf(e.target));
        for (auto it = img.globalMatch(Help::PageText(e.target)); it.hasNext();) {
            const QUrl url = base.resolved(QUrl(it.next().captured(1)));
            const QVariant data = window.page()->loadResource(QTextDocument::ImageResource, url);
            QImage image;
            image.loadFromData(data.toByteArray());
            EXPECT_FALSE(image.isNull()) << url.toString().toStdString();
            ++pictures;
        }
    }
    // Guards against the pattern matching nothing, which would let the loop pass without checking
    // a single picture.
    EXPECT_GT(pictures, 50);
}

TEST_F(HelpWindowTest, OneWindowPerParentReusedForEachTopic)
{
    // ShowHelpWindow keeps one window per parent. The second call reuses that window, shows it and
    // switches its topic, and the window stays top-level even though main is its parent.
    QWidget main;
    HelpWindow* first = ShowHelpWindow(&main, QStringLiteral("menu-file.html"), platform);
    HelpWindow* second = ShowHelpWindow(&main, QStringLiteral("tabelle.html"), platform);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->currentTopic(), QStringLiteral("tabelle.html"));
    EXPECT_EQ(second->parentWidget(), &main);
    EXPECT_TRUE(second->isWindow());
}

TEST_F(HelpWindowTest, TheRealPlatformsHelpIsThisWindow)
{
    // After UseHelpWindow, the real platform's showHelp opens a HelpWindow as a direct child of
    // the given parent, with the topic kept whole, fragment included.
    QtPlatform real;
    UseHelpWindow(real);
    QWidget main;
    real.showHelp(&main, QStringLiteral("menu-aiuto.html#mnuHelp"));
    auto* help = main.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->currentTopic(), QStringLiteral("menu-aiuto.html#mnuHelp"));
}

// Each page shown is the one asked for: its title in the window's caption, its entry chosen in
// the contents (none for a missing page), and text drawn on the page, not a blank pane.
TEST_F(HelpWindowTest, LooksRightOnTwoPages)
{
    // A fixed size and a shown window let the page be laid out and grabbed. processEvents below
    // lets the page paint before the grab.
    window.resize(920, 640);
    window.show();
    auto* tree = child<QTreeWidget>("HelpContents");
    ASSERT_NE(tree, nullptr);
    const struct {
        const char* topic;
        const char* title;
        const char* entry;  // nullptr: nothing chosen in the contents
        const char* shot;
    } pages[] = {
        {"barra-html.html", "La barra HTML", "Barra HTML e i suoi menu", "help-barra-html"},
        {"tabelle.html", "Gestione tabella", "Gestione tabella", "help-tabelle"},
        {"non-esiste.html", "Pagina non trovata", nullptr, "help-missing"},
    };
    for (const auto& page : pages) {
        const std::string where = page.topic;
        window.openTopic(QString::fromLatin1(page.topic));
        QApplication::processEvents();
        EXPECT_EQ(window.currentTopic(), QString::fromLatin1(page.topic)) << where;
        EXPECT_EQ(title(), QString::fromUtf8(page.title)) << where;
        EXPECT_TRUE(
            window.windowTitle().endsWith(QStringLiteral(" - ") + QString::fromUtf8(page.title)))
            << where;
        // A missing page has no contents entry, so the tree must have no current item rather than
        // keep the previous page's entry.
        if (page.entry) {
            ASSERT_NE(tree->currentItem(), nullptr) << where;
            EXPECT_EQ(tree->currentItem()->text(0), QString::fromUtf8(page.entry)) << where;
        } else {
            EXPECT_EQ(tree->currentItem(), nullptr) << where;
        }
        // Something is drawn: the page's picture is not all one colour.
        const QImage picture = window.page()->viewport()->grab().toImage();
        // The top-left pixel is taken as the background, and every second row is scanned until one
        // pixel differs. A blank pane would be a single colour throughout.
        const QRgb background = picture.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; y += 2) {
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = picture.pixel(x, y) != background;
        }
        EXPECT_TRUE(drawn) << where;
        saveShot(QString::fromLatin1(page.shot));
    }
}

TEST_F(HelpWindowTest, ArrowKeysInTheContentsShowEachPageAndNoEntryIsCutOff)
{
    window.show();
    QApplication::setActiveWindow(&window);
    // Opening the empty topic makes the start page's entry current; Home must later return to that
    // item.
    window.openTopic(QString());
    auto* tree = child<QTreeWidget>("HelpContents");
    ASSERT_NE(tree, nullptr);
    tree->setFocus();
    QTreeWidgetItem* first = tree->currentItem();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 3; ++i) {
        // Each Down arrow moves to a different entry, and the window follows by showing the topic
        // stored in that item's UserRole data.
        QTest::keyClick(tree, Qt::Key_Down);
        ASSERT_NE(tree->currentItem(), first);
        EXPECT_EQ(window.currentTopic(), tree->currentItem()->data(0, Qt::UserRole).toString());
    }
    QTest::keyClick(tree, Qt::Key_Home);
    EXPECT_EQ(tree->currentItem(), first);
    EXPECT_EQ(window.currentTopic(), first->data(0, Qt::UserRole).toString());

    // At the window's first size every entry shows whole.
    const QFontMetrics fm = tree->fontMetrics();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QRect r = tree->visualItemRect(*it);
        // An entry shows whole when its left edge plus the width of its text fits within the
        // viewport width.
        EXPECT_LE(r.left() + fm.horizontalAdvance((*it)->text(0)), tree->viewport()->width())
            << (*it)->text(0).toStdString();
    }
    saveShot(QStringLiteral("help-contents"));
}

}  // namespace
