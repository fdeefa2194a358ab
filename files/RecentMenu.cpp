/*
 * Keeps the recent-documents list in step with the editor and the File menu. The constructor loads
 * the list file, connects the document-watch signals and the caret signal, and gives each of the
 * ten menu items a handler that opens its entry. Each change goes both into list_, which the menu
 * shows, and into changes_, which store() writes on top of whatever the file holds now and clears
 * only when that write succeeds. refresh() rebuilds list_ the same way each time the File menu is
 * about to show. tracking_ keeps caret moves from being recorded while another document loads,
 * until a key press, an open or a save turns it back on.
 */
#include "files/RecentMenu.h"

#include "core/MenuTable.h"
#include "core/Settings.h"
#include "files/DocumentWatch.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace {
QString itemName(int index)
{
    return ArrayName(QString::fromLatin1(RecentMenu::ItemArray), index);
}
}  // namespace

RecentMenu::RecentMenu(Workbench& wb)
    : QObject(&wb.editor)
    , bench_(wb)
    , list_(RecentFiles::load(Settings::folder()))
{
    DocumentWatch& watch = DocumentWatch::of(wb);
    connect(&watch, &DocumentWatch::documentOpened, this, &RecentMenu::opened);
    connect(&watch, &DocumentWatch::documentSaved, this, &RecentMenu::saved);
    // While another document loads, the caret moves of itself: the leaving one's is kept.
    connect(&watch, &DocumentWatch::documentLeaving, this, [this] {
        rememberCaret();
        tracking_ = false;
    });
    connect(&wb.editor, &EditorText::keyPressed, this, [this] { tracking_ = true; });
    for (int i = 0; i < RecentFiles::Most; ++i)
        wb.commands.setHandler(itemName(i), [this, i] { open(i); });
    if (QMenu* file = wb.commands.menu(QStringLiteral("mnuFile")))
        connect(file, &QMenu::aboutToShow, this, &RecentMenu::refresh);
    connect(&wb.editor, &QsciScintilla::cursorPositionChanged, this, [this](int line, int index) {
        const QString current = bench_.document.fileName;
        // With tracking off or an unnamed document there is no entry, so a caret moved by loading
        // never overwrites the place remembered.
        const RecentFile* entry = !tracking_ || current.isEmpty() ? nullptr : list_.find(current);
        if (entry && (entry->line != line || entry->index != index)) {
            list_.setCaret(current, line, index);
            changes_.setCaret(current, line, index);
            // A caret move alone is not written now: it waits for the next store() or for the
            // destructor.
            caretMoved_ = true;
        }
    });
    refresh();
}

RecentMenu::~RecentMenu()
{
    // The editor and the program state are going: only the list is still ours.
    if (caretMoved_)
        store();
}

void RecentMenu::refresh()
{
    // What other programs have written meanwhile, with this one's changes on top.
    list_ = RecentFiles::merged(RecentFiles::load(Settings::folder()), changes_);
    // When files have vanished, the shorter list is written at once.
    if (list_.prune([](const QString& p) { return QFileInfo(p).isFile(); }))
        store();
    const QStringList captions = list_.captions();
    for (int i = 0; i < RecentFiles::Most; ++i) {
        QAction* a = bench_.commands.action(itemName(i));
        if (!a)
            continue;
        // Items past the list's end are hidden and emptied: with 3 entries, items 3 to 9 vanish.
        const bool used = i < list_.entries().size();
        const QString path = used ? list_.entries()[i].path : QString();
        a->setVisible(used);
        a->setText(used ? captions[i] : QString());
        a->setToolTip(path);
        a->setStatusTip(path);
    }
}

void RecentMenu::open(int index)
{
    if (index < 0 || index >= list_.entries().size())
        return;
    const QString path = list_.entries()[index].path;
    if (!QFileInfo(path).isFile()) {
        bench_.platform.messageBox(bench_.dialogParent, QStringLiteral("Attenzione"),
                                   QStringLiteral("Il file non esiste più:\n") + path,
                                   Platform::Icon::Exclamation, Platform::Buttons::Ok);
        refresh();
        return;
    }
    // The current document's caret is saved before that document is replaced.
    rememberCaret();
    bench_.openDocument(path);
}

void RecentMenu::rememberCaret()
{
    const QString current = bench_.document.fileName;
    if (current.isEmpty() || !list_.find(current))
        return;
    int line = 0;
    int index = 0;
    bench_.editor.getCursorPosition(&line, &index);
    list_.setCaret(current, line, index);
    changes_.setCaret(current, line, index);
}

void RecentMenu::opened(const QString& path)
{
    tracking_ = true;
    if (!QFileInfo(path).isFile())
        return;
    list_.add(path);
    changes_.added << path;
    store();
    const RecentFile* entry = list_.find(path);
    EditorText& e = bench_.editor;
    // A caret of 0,0 is left where the load put it. A line at or past the document's end is
    // ignored, as when the file has shrunk since.
    if (entry && (entry->line > 0 || entry->index > 0) && entry->line < e.lines()) {
        e.setCursorPosition(entry->line, entry->index);
        e.ensureLineVisible(entry->line);
    }
    refresh();
}

void RecentMenu::saved(const QString& path)
{
    tracking_ = true;
    list_.add(path);
    changes_.added << path;
    rememberCaret();
    store();
    refresh();
}

void RecentMenu::store()
{
    // Cleared even when the write fails, and then the changes stay in changes_ for a later
    // store().
    caretMoved_ = false;
    // Changes not written stay for the next time.
    if (RecentFiles::update(
            Settings::folder(), changes_, [](const QString& p) { return QFileInfo(p).isFile(); },
            list_))
        changes_ = {};
}

void installRecentFiles(Workbench& wb)
{
    new RecentMenu(wb);
}
