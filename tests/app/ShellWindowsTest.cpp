/*
 * Tests how the main window behaves as a program on the desktop: where it and its tool windows
 * reopen, how files dropped on it are opened, how the command line picks the file, the caret line
 * and extra windows, and what "Nuova finestra" starts. Each test builds MainWindow on the
 * fixture's ScriptedPlatform, queues the answers its message boxes will get, and then reads back
 * the calls the platform recorded. Window places are read from the places file in the fixture's
 * directory after frm.reset() has destroyed a window, and each test does that reset before it
 * looks at the file.
 */
#include "support/TestSupport.h"

#include "app/CommandLine.h"
#include "app/DocumentDrop.h"
#include "app/StatusBar.h"
#include "app/WindowPlace.h"
#include "app/WindowPlaces.h"
#include "core/CommandNames.h"
#include "help/HelpWindow.h"

#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QUrl>

namespace {

// Adds helpers for building windows, reading the places file and finding tool windows to the
// editor fixture, whose frm, dir and platform the tests share.
class ShellWindows : public EditorFixture {
protected:
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString p = dir.filePath(name);
        QFile f(p);
        // A failed open or short write is only an EXPECT, so the path is still returned and the
        // test goes on with a file that is missing or partly written.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return p;
    }
    // A main window as the program makes it, before any test sizes it.
    MainWindow& startAsIs(const QStringList& arguments = {})
    {
        // make_unique builds the new window before the assignment destroys the one frm held, so
        // tests that need the old window's places on disk reset frm before calling this.
        frm = std::make_unique<MainWindow>(platform, arguments);
        return *frm;
    }
    QString placesFile() const { return dir.filePath(WindowPlaces::FileName); }
    // The available area of the primary screen, which the tests use to compute every place they
    // expect.
    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QList<ScriptedPlatform::Call> boxes() const
    {
        // The platform keeps every call until calls.clear(), so the tests clear it before counting
        // boxes.
        return platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    }
    int caretLine() const
    {
        int line = 0, index = 0;
        // QScintilla counts lines from 0, so the first line of the file is 0.
        frm->editor()->getCursorPosition(&line, &index);
        return line;
    }
    QWidget* toolWindow(const QString& name) const
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            // Only visible windows match, so a tool window that has been closed but not deleted is
            // not returned.
            if (w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }
};

// Drags `data` over `target` and drops it there, as the desktop does; true when the drop was
// taken as a copy.
bool drop(QWidget* target, const QMimeData& data)
{
    // Both actions are offered so that the handler chooses one; only a drop it turns into a copy
    // counts as taken.
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The enter event goes first, as in a real drag. The drop is then sent whether or not the
    // enter was accepted.
    QDragEnterEvent enter(QPoint(20, 20), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent dropped(QPointF(20, 20), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    // Lets the work the drop queued run before the caller checks the text or the file name.
    QApplication::processEvents();
    return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
}

QMimeData* filesData(const QStringList& paths)
{
    // The caller owns the returned object; the tests keep it in a unique_ptr.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data->setUrls(urls);
    // What file managers add: the addresses as text, which the editor must not type in.
    data->setText(paths.join(u'\n'));
    return data;
}

// --- The window's place ---------------------------------------------------------------------

TEST_F(ShellWindows, FirstStartUsesTheScreenThenTheWindowOpensWhereItWasLeft)
{
    // An empty QSize means there is no previous size, so FirstPlace works from the screen area
    // alone.
    MainWindow& w = startAsIs();
    // The offscreen screen is small enough that four fifths of it beat the classic size.
    EXPECT_EQ(w.geometry(), WindowPlace::FirstPlace(screenArea(), QSize()));
    const QRect left(30, 40, 500, 400);
    w.setGeometry(left);
    // Destroying the window is what writes its place, so the file is read only after this.
    frm.reset();

    QSettings file(placesFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("EditorFrm/X")).toInt(), 30);
    EXPECT_EQ(file.value(QStringLiteral("EditorFrm/Y")).toInt(), 40);
    EXPECT_EQ(file.value(QStringLiteral("EditorFrm/Larghezza")).toInt(), 500);
    EXPECT_EQ(file.value(QStringLiteral("EditorFrm/Altezza")).toInt(), 400);
    EXPECT_FALSE(file.value(QStringLiteral("EditorFrm/Ingrandita")).toBool());
    EXPECT_EQ(startAsIs().geometry(), left);

    // Maximised: it opens maximised, and goes back to the same place when restored.
    frm->show();
    // The maximised flag is saved while the normal geometry stays at left, which is why the
    // restored window below lands there again.
    frm->setWindowState(Qt::WindowMaximized);
    frm.reset();
    MainWindow& again = startAsIs();
    EXPECT_TRUE(again.windowState().testFlag(Qt::WindowMaximized));
    again.show();
    EXPECT_EQ(again.normalGeometry(), left);

    // The settings file keeps its thirteen lines.
    QFile settings(Settings::filePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Counts CRLF endings in the settings file at Settings::filePath(), which is a separate file
    // from placesFile().
    EXPECT_EQ(settings.readAll().count("\r\n"), 13);
}

TEST_F(ShellWindows, APlaceOffTheScreenIsBroughtBackAndNonsenseIsIgnored)
{
    const QRect area = screenArea();
    // Each case pairs a places file as the author might leave it with the rectangle the window
    // must open at.
    const struct {
        const char* what;
        QByteArray file;
        QRect expected;
    } cases[] = {
        {"far to the right", "[EditorFrm]\nX=5000\nY=100\nLarghezza=500\nAltezza=400\n",
         WindowPlace::OnScreens({5000, 100, 500, 400}, {area})},
        {"above the screen, too large",
         "[EditorFrm]\nX=10\nY=-3000\nLarghezza=9000\nAltezza=9000\n",
         QRect(area.topLeft(), area.size())},
        {"not numbers", "[EditorFrm]\nX=a\nY=1\nLarghezza=500\nAltezza=400\n",
         WindowPlace::FirstPlace(area, QSize())},
        {"too small", "[EditorFrm]\nX=1\nY=1\nLarghezza=2\nAltezza=400\n",
         WindowPlace::FirstPlace(area, QSize())},
        {"beyond any screen there is",
         "[EditorFrm]\nX=2147483647\nY=1\nLarghezza=500\nAltezza=400\n",
         WindowPlace::FirstPlace(area, QSize())},
    };
    for (const auto& c : cases) {
        QFile f(placesFile());
        // Truncate is needed because the reset at the end of the previous case wrote that window's
        // place into this same file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        f.close();
        const QRect place = startAsIs().geometry();
        EXPECT_EQ(place, c.expected) << c.what;
        // Whatever the case, the window must lie wholly inside the available area.
        EXPECT_TRUE(area.contains(place)) << c.what;
        frm.reset();
    }
}

TEST_F(ShellWindows, ToolWindowsOpenWhereTheyWereLeft)
{
    start().show();
    const struct {
        QString name;
        QRect place;
    } windows[] = {
        {QStringLiteral("SpecialFrm"), {}},
        {QStringLiteral("ProblemsFrm"), {250, 100, 420, 300}},
        {QStringLiteral("HelpWindow"), {40, 60, 560, 420}},
    };
    // Shows the character palette, the problems window and the help window, in the order the table
    // lists them.
    const auto open = [this] {
        ASSERT_TRUE(trigger(Cmd::CharacterPalette));
        ASSERT_TRUE(trigger(Cmd::Problems));
        ShowHelpWindow(frm.get(), QString(), platform);
        QApplication::processEvents();
    };
    open();
    for (const auto& w : windows) {
        QWidget* window = toolWindow(w.name);
        ASSERT_NE(window, nullptr) << w.name.toStdString();
        // The palette keeps the size its buttons give it: only its place is the author's.
        window->setGeometry(w.place.isNull() ? QRect(QPoint(200, 150), window->size()) : w.place);
    }
    // The palette is closed first, the others go with the main window.
    ASSERT_TRUE(trigger(Cmd::CharacterPalette));
    // Ending the main window here must store the places of the windows still open before the next
    // start reads them.
    frm.reset();

    // A fresh window shows the same three windows, which must now read their stored places.
    start().show();
    open();
    for (const auto& w : windows) {
        QWidget* window = toolWindow(w.name);
        ASSERT_NE(window, nullptr) << w.name.toStdString();
        // For the palette only the top-left corner is compared, since its size comes from its
        // buttons.
        if (w.place.isNull())
            EXPECT_EQ(window->geometry().topLeft(), QPoint(200, 150));
        else
            EXPECT_EQ(window->geometry(), w.place) << w.name.toStdString();
    }
}

// Two programs at once: each writes the places of the windows it has shown and leaves the
// others as it finds them; the main window's place is the one of the program that ended last.
TEST_F(ShellWindows, TwoProgramsKeepEachOthersWindowPlaces)
{
    {
        QSettings file(placesFile(), QSettings::IniFormat);
        // The help window's place is written before either program starts, so both load
        // 10,20,500,400 for it.
        for (const auto& [key, value] :
             {std::pair{"X", 10}, {"Y", 20}, {"Larghezza", 500}, {"Altezza", 400}})
            file.setValue(QStringLiteral("HelpWindow/") + QLatin1String(key), value);
    }
    MainWindow& first = start();
    first.show();
    ScriptedPlatform otherPlatform;
    // The second window gets a platform of its own and is alive at the same time as the first.
    auto second = std::make_unique<MainWindow>(otherPlatform, QStringList());
    second->show();

    ShowHelpWindow(&first, QString(), platform);
    QApplication::processEvents();
    QWidget* help = toolWindow(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    const QRect moved(40, 60, 560, 420);
    help->setGeometry(moved);
    frm.reset();  // the first program ends
    const QRect last(30, 40, 520, 410);
    second->setGeometry(last);
    second.reset();  // the second one ends later, never having shown the help window

    QSettings file(placesFile(), QSettings::IniFormat);
    // Reads one window's group back as a rectangle; a missing key reads as 0.
    const auto place = [&file](const QString& window) {
        file.beginGroup(window);
        const QRect r(file.value(QStringLiteral("X")).toInt(),
                      file.value(QStringLiteral("Y")).toInt(),
                      file.value(QStringLiteral("Larghezza")).toInt(),
                      file.value(QStringLiteral("Altezza")).toInt());
        file.endGroup();
        return r;
    };
    // The help place is still the one the first program wrote, so the second program, ending
    // later, did not write back the values it had loaded.
    EXPECT_EQ(place(QStringLiteral("HelpWindow")), moved);
    EXPECT_EQ(place(QStringLiteral("EditorFrm")), last);
}

// --- Dropping files ---------------------------------------------------------------------------

TEST_F(ShellWindows, ADroppedFileOpensAsApriOpensItQuestionIncluded)
{
    const QString page = writeFile(QStringLiteral("trascinata.htm"), "<P>dal disco</P>");
    MainWindow& w = start();
    w.show();
    // A file dropped on the text area and one dropped on the window frame must both be opened, not
    // typed in.
    QWidget* targets[] = {w.editor()->viewport(), &w};
    for (QWidget* target : targets) {
        // Unsaved text makes opening ask first, which is the question answered below.
        setText(QStringLiteral("non salvato"));
        ASSERT_TRUE(w.document().modified);
        const std::unique_ptr<QMimeData> data(filesData({page}));

        // "Annulla" to the question keeps the text.
        platform.calls.clear();
        // The queued answer is the one the confirmation box takes.
        platform.answers.push_back(Platform::Answer::Cancel);
        EXPECT_TRUE(drop(target, *data));
        ASSERT_EQ(boxes().size(), 1);
        EXPECT_EQ(boxes()[0].title, QStringLiteral("Attenzione"));
        EXPECT_EQ(text(), QStringLiteral("non salvato"));
        EXPECT_TRUE(w.document().modified);
        EXPECT_EQ(w.document().fileName, QString());

        // "Ok" replaces the text with the file and leaves the document unmodified under the file's
        // name.
        platform.answers.push_back(Platform::Answer::Ok);
        EXPECT_TRUE(drop(target, *data));
        EXPECT_EQ(text(), QStringLiteral("<P>dal disco</P>"));
        EXPECT_EQ(w.document().fileName, page);
        EXPECT_FALSE(w.document().modified);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor Html: trascinata.htm"));
        // Clearing the name lets the next target's pass expect an untitled document after its
        // "Annulla".
        w.document().fileName.clear();
    }
}

TEST_F(ShellWindows, OfSeveralDroppedFilesTheFirstOpensAndTheBarSaysHowManyWereLeft)
{
    const QStringList pages{writeFile(QStringLiteral("uno.htm"), "uno"),
                            writeFile(QStringLiteral("due.htm"), "due"),
                            writeFile(QStringLiteral("tre.htm"), "tre")};
    MainWindow& w = start();
    w.show();
    const std::unique_ptr<QMimeData> data(filesData(pages));
    // Three files are dropped: only uno.htm opens, and the other two are reported on the status
    // bar.
    EXPECT_TRUE(drop(w.editor()->viewport(), *data));
    EXPECT_EQ(text(), QStringLiteral("uno"));
    EXPECT_EQ(w.document().fileName, pages[0]);
    ASSERT_NE(StatusBarOf(w), nullptr);
    EXPECT_EQ(StatusBarOf(w)->simpleText(),
              QStringLiteral("Aperto il primo dei 3 file trascinati; gli altri 2 non sono stati "
                             "aperti."));
    // With one file left out the message uses the singular.
    EXPECT_EQ(LeftOutText(2),
              QStringLiteral("Aperto il primo dei 2 file trascinati; l'altro non è stato aperto."));
    EXPECT_TRUE(platform.calls.isEmpty());  // an empty editor asks nothing
    // A screenshot is saved only when that variable names a directory.
    if (const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR"); !shots.isEmpty())
        w.grab().save(shots + QStringLiteral("/DroppedFiles.png"));
}

TEST_F(ShellWindows, DroppedTextAndAddressesAreNoFiles)
{
    QMimeData text;
    text.setText(QStringLiteral("testo trascinato"));
    QMimeData address;
    address.setUrls({QUrl(QStringLiteral("https://www.example.com/pagina.htm"))});
    address.setText(QStringLiteral("https://www.example.com/pagina.htm"));
    // Plain text, a web address and no data at all give no files to open.
    EXPECT_TRUE(DroppedFiles(&text).isEmpty());
    EXPECT_TRUE(DroppedFiles(&address).isEmpty());
    EXPECT_TRUE(DroppedFiles(nullptr).isEmpty());

    MainWindow& w = start();
    w.show();
    // Plain text is not a file, so the editor's own drop inserts it; the return value does not
    // matter here.
    drop(w.editor()->viewport(), text);
    EXPECT_EQ(this->text(), QStringLiteral("testo trascinato"));  // the editor's own drop
    EXPECT_EQ(w.document().fileName, QString());
    EXPECT_TRUE(platform.calls.isEmpty());
}

// --- The command line and other windows -------------------------------------------------------

TEST_F(ShellWindows, TheCommandLinePutsTheCaretOnTheLineGiven)
{
    QByteArray lines;
    for (int i = 1; i <= 10; ++i)
        lines += "riga " + QByteArray::number(i) + "\r\n";
    const QString page = writeFile(QStringLiteral("righe.htm"), lines);
    // A "+N" argument before the file or ":N" after its name gives a line counted from 1: +4 gives
    // 3 and :7 gives 6. +99 gives 10, the empty eleventh line.
    const struct {
        QStringList arguments;
        int line;  // from 0
    } cases[] = {
        {{page}, 0},
        {{QStringLiteral("+4"), page}, 3},
        {{page + QStringLiteral(":7")}, 6},
        {{QStringLiteral("+99"), page}, 10},  // past the end: the last line
    };
    for (const auto& c : cases) {
        MainWindow& w = start(c.arguments);
        EXPECT_EQ(w.document().fileName, page) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(caretLine(), c.line) << c.arguments.join(u' ').toStdString();
        frm.reset();
    }
}

TEST_F(ShellWindows, TheOtherFilesOfTheCommandLineOpenInWindowsOfTheirOwn)
{
    const QString a = writeFile(QStringLiteral("a.htm"), "a");
    const QString b = writeFile(QStringLiteral("b.htm"), "b");
    // nuova.htm is never written, yet its window is still started with it.
    const QString c = dir.filePath(QStringLiteral("nuova.htm"));
    platform.newWindowResult = true;
    // Only the first file opens here. The "+2" goes with b, and c's ":5" becomes "+5"; each file
    // is passed after "--".
    MainWindow& w = start({a, QStringLiteral("+2"), b, c + QStringLiteral(":5")});
    EXPECT_EQ(w.document().fileName, a);
    const auto started = platform.callsOf(ScriptedPlatform::Kind::StartNewWindow);
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0].arguments, (QStringList{QStringLiteral("+2"), QStringLiteral("--"), b}));
    EXPECT_EQ(started[1].arguments, (QStringList{QStringLiteral("+5"), QStringLiteral("--"), c}));
    frm.reset();

    // A window that cannot be started is said, naming its file.
    platform.calls.clear();
    // When starting a window fails, one box names the file that was left out.
    platform.newWindowResult = false;
    platform.answers.push_back(Platform::Answer::Ok);
    start({a, b});
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Impossibile aprire una nuova finestra per il file:\n") + b);
}

TEST_F(ShellWindows, NuovaFinestraStartsAnotherProgramWithAnEmptyDocument)
{
    MainWindow& w = start();
    setText(QStringLiteral("resta qui"));
    platform.newWindowResult = true;
    // The new program gets no arguments, and this window keeps its text and shows no box.
    ASSERT_TRUE(trigger(Cmd::NewWindow));
    const auto started = platform.callsOf(ScriptedPlatform::Kind::StartNewWindow);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].arguments.isEmpty());
    EXPECT_EQ(text(), QStringLiteral("resta qui"));
    EXPECT_TRUE(boxes().isEmpty());

    platform.newWindowResult = false;
    platform.answers.push_back(Platform::Answer::Ok);
    // A failed start gives a single critical box with no file named.
    ASSERT_TRUE(trigger(Cmd::NewWindow));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Impossibile avviare una nuova finestra del programma."));
    EXPECT_EQ(boxes()[0].icon, Platform::Icon::Critical);
    EXPECT_EQ(w.commands().action(Cmd::NewWindow)->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Shift+N")));
    // With the screenshot directory set, the File menu is opened and captured so that the new
    // command shows in its place.
    if (const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR"); !shots.isEmpty()) {
        w.show();
        QMenu* file = w.commands().menu(QStringLiteral("mnuFile"));
        file->popup(w.mapToGlobal(QPoint(10, 20)));
        file->grab().save(shots + QStringLiteral("/FileMenu.png"));
        file->hide();
    }
}

}  // namespace
