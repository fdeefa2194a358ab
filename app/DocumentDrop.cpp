#include "app/DocumentDrop.h"

#include "app/ShellWindow.h"
#include "app/StatusBar.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "kit/Workbench.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int NoteMs = 10000;

// Shows `text` across the status bar for a while, when the bar is there.
void showNote(ShellWindow& window, const QString& text)
{
    StatusBarWidget* bar = StatusBarOf(window);
    if (!bar)
        return;
    bar->setSimpleText(text);
    QTimer::singleShot(NoteMs, bar, [bar = QPointer<StatusBarWidget>(bar), text] {
        if (bar && bar->simpleText() == text)
            bar->setSimpleText(QString());
    });
}

void openDropped(ShellWindow& window, Workbench& bench, const QStringList& files)
{
    const QString first = QFileInfo(files.constFirst()).absoluteFilePath();
    bench.openDocument(first);
    if (files.size() > 1 && bench.document.fileName == first)
        showNote(window, LeftOutText(int(files.size())));
}

// A drag of files is taken as a copy: the file manager must never move or delete the file.
bool takeFiles(QDropEvent& event)
{
    if (DroppedFiles(event.mimeData()).isEmpty() ||
        !event.possibleActions().testFlag(Qt::CopyAction))
        return false;
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return true;
}

bool onDragEvent(ShellWindow& window, Workbench& bench, QEvent* e)
{
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return takeFiles(*static_cast<QDropEvent*>(e));
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        if (!takeFiles(*drop))
            return false;
        // Opened once the drop is over: the question about the editor's text must not keep
        // the file manager waiting.
        QTimer::singleShot(0, &window, [&window, &bench, files = DroppedFiles(drop->mimeData())] {
            openDropped(window, bench, files);
        });
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

QStringList DroppedFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

QString LeftOutText(int dropped)
{
    if (dropped == 2)
        return QStringLiteral("Aperto il primo dei 2 file trascinati; l'altro non è stato aperto.");
    return QStringLiteral("Aperto il primo dei %1 file trascinati; gli altri %2 non sono stati "
                          "aperti.")
        .arg(dropped)
        .arg(dropped - 1);
}

void installDocumentDrop(ShellWindow& window, Workbench& bench)
{
    window.setAcceptDrops(true);
    const auto hook = [&window, &bench](QEvent* e) { return onDragEvent(window, bench, e); };
    // The editor takes drops of text; files are seen before it sees them, on whichever of its
    // widgets the drop arrives.
    new EventHook(&window, hook);
    new EventHook(&bench.editor, hook);
    new EventHook(bench.editor.viewport(), hook);
}
