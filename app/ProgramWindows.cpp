/*
 * Installs the command that starts another process of the program, and opens the documents named
 * on the command line: the first goes into this window through the workbench's openDocument, and
 * each later one is handed to a new process started with arguments made for that file. When a
 * process fails to start, a critical message box with the program's title reports it.
 */
#include "app/ProgramWindows.h"

#include "app/CommandLine.h"
#include "core/CommandNames.h"
#include "core/ProgramTitle.h"
#include "kit/Commands.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <algorithm>

namespace {

void report(Workbench& bench, const QString& text)
{
    bench.platform.messageBox(bench.dialogParent, ProgramTitle, text, Platform::Icon::Critical,
                              Platform::Buttons::Ok);
}

}  // namespace

void installNewWindowCommand(Workbench& bench)
{
    bench.commands.setHandler(Cmd::NewWindow, [&bench] {
        if (!bench.platform.startNewWindow({}))
            report(bench, QStringLiteral("Impossibile avviare una nuova finestra del programma."));
    });
}

void OpenCommandLineDocuments(Workbench& bench, const QStringList& arguments)
{
    const CommandLine::Request request = CommandLine::Parse(
        arguments, [](const QString& path) { return QFileInfo::exists(path); });
    for (qsizetype i = 0; i < request.files.size(); ++i) {
        CommandLine::File file = request.files[i];
        // The full path: the document keeps its file whatever folder a dialog moves to, and
        // another process finds the same file.
        file.path = QFileInfo(file.path).absoluteFilePath();
        // Only index 0 opens here; with three files, the first opens in this window and two new
        // processes are started.
        if (i > 0) {
            if (!bench.platform.startNewWindow(CommandLine::ArgumentsFor(file)))
                report(bench,
                       QStringLiteral("Impossibile aprire una nuova finestra per il file:\n") +
                           file.path);
            continue;
        }
        bench.openDocument(file.path);
        // The caret moves only when the open left this exact absolute path in the document, so a
        // failed open or a line of 0 leaves it where it is.
        if (file.line > 0 && bench.document.fileName == file.path)
            MoveCaretToLine(&bench.editor, file.line);
    }
}
