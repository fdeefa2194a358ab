/*
 * Implements the test platform: each override first appends a Call through record, then takes the
 * front of its own queue; when that queue is empty, unscripted fails the running test and the
 * method returns a cancelling or first-button fallback. Open, save and folder dialogs share one
 * file-name queue, while message boxes and questions record the same kind but read separate
 * queues. Program starts, address openings and new windows read single optional results that are
 * never consumed. Queued answers left over fail the test when expectAllAnswersUsed runs, at the
 * latest in the destructor.
 */
#include "support/ScriptedPlatform.h"

#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>

namespace {
// An empty queue gives nullopt, so callers can tell "nothing scripted" apart from any scripted
// value, including a scripted nullopt in inputs.
template <typename T> std::optional<T> takeFront(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
// Names appear only in failure messages; kinds that never reach unscripted fall to the default.
const char* kindName(ScriptedPlatform::Kind kind)
{
    using K = ScriptedPlatform::Kind;
    switch (kind) {
    case K::MessageBox:
        return "message box";
    case K::InputBox:
        return "input box";
    case K::OpenFileName:
        return "open-file dialog";
    case K::SaveFileName:
        return "save-file dialog";
    case K::ChooseFolder:
        return "folder chooser";
    case K::RunDialog:
        return "dialog";
    case K::PrintDialog:
        return "print dialog";
    default:
        return "call";
    }
}

}  // namespace

ScriptedPlatform::~ScriptedPlatform()
{
    expectAllAnswersUsed();
}

// Queues are cleared after reporting, so a later call, such as the one in the destructor, does not
// report the same leftovers twice.
void ScriptedPlatform::expectAllAnswersUsed()
{
    const auto leftOver = [](std::size_t count, const char* what) {
        if (count > 0)
            ADD_FAILURE() << count << " scripted " << what
                          << " left unused: the box it was meant for never opened";
    };
    leftOver(answers.size(), "message box answer(s)");
    leftOver(choices.size(), "question choice(s)");
    leftOver(inputs.size(), "input box answer(s)");
    leftOver(fileNames.size(), "file name(s)");
    leftOver(dialogs.size(), "dialog handler(s)");
    leftOver(menus.size(), "popup menu handler(s)");
    leftOver(printDialogs.size(), "print dialog handler(s)");
    answers.clear();
    choices.clear();
    inputs.clear();
    fileNames.clear();
    dialogs.clear();
    menus.clear();
    printDialogs.clear();
}

void ScriptedPlatform::unscripted(const Call& call) const
{
    ADD_FAILURE() << kindName(call.kind) << " opened with no scripted answer: \""
                  << call.title.toStdString() << "\" " << call.objectName.toStdString() << " "
                  << call.text.left(200).toStdString();
}

// The returned reference points into calls and must be filled before the next record appends to
// the list.
ScriptedPlatform::Call& ScriptedPlatform::record(Kind kind)
{
    Call call;
    call.kind = kind;
    calls.append(call);
    return calls.last();
}

QList<ScriptedPlatform::Call> ScriptedPlatform::callsOf(Kind kind) const
{
    QList<Call> out;
    for (const Call& c : calls) {
        if (c.kind == kind)
            out.append(c);
    }
    return out;
}

Platform::Answer ScriptedPlatform::messageBox(QWidget*, const QString& title, const QString& text,
                                              Icon icon, Buttons buttons)
{
    Call& call = record(Kind::MessageBox);
    call.title = title;
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    if (auto answer = takeFront(answers))
        return *answer;
    unscripted(call);
    // With nothing scripted, Ok and OkCancel boxes get Ok and any other button set gets Yes.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

int ScriptedPlatform::choice(QWidget*, const QString& title, const QString& text, Icon icon,
                             const QStringList& buttons)
{
    Call& call = record(Kind::MessageBox);
    call.title = title;
    call.text = text;
    call.icon = icon;
    call.arguments = buttons;
    if (auto chosen = takeFront(choices))
        return *chosen;
    unscripted(call);
    // 0 is the index of the first button.
    return 0;
}

std::optional<QString> ScriptedPlatform::inputBox(QWidget*, const QString& prompt,
                                                  const QString& title, const QString& defaultText)
{
    Call& call = record(Kind::InputBox);
    call.title = title;
    call.text = prompt;
    call.arguments = {defaultText};
    // *input is itself optional: a queued nullopt is a scripted cancel and is returned without
    // failing.
    if (auto input = takeFront(inputs))
        return *input;
    unscripted(call);
    return std::nullopt;
}

QString ScriptedPlatform::openFileName(QWidget*, const FileRequest& request)
{
    Call& call = record(Kind::OpenFileName);
    call.title = request.title;
    call.request = request;
    if (auto name = takeFront(fileNames))
        return *name;
    unscripted(call);
    return {};
}

QString ScriptedPlatform::saveFileName(QWidget*, const FileRequest& request)
{
    Call& call = record(Kind::SaveFileName);
    call.title = request.title;
    call.request = request;
    if (auto name = takeFront(fileNames))
        return *name;
    unscripted(call);
    return {};
}

QString ScriptedPlatform::chooseFolder(QWidget*, const QString& title, const QString& start)
{
    Call& call = record(Kind::ChooseFolder);
    call.title = title;
    call.arguments = {start};
    // Draws from the same queue as the open and save dialogs, so file names must be queued in the
    // order those dialogs open.
    if (auto name = takeFront(fileNames))
        return *name;
    unscripted(call);
    return {};
}

int ScriptedPlatform::runDialog(QDialog& dialog)
{
    Call& call = record(Kind::RunDialog);
    call.title = dialog.windowTitle();
    call.objectName = dialog.objectName();
    auto handler = takeFront(dialogs);
    // The dialog is rejected, so its own result agrees with the Rejected value returned.
    if (!handler) {
        unscripted(call);
        dialog.reject();
        return QDialog::Rejected;
    }
    // Shown before the handler runs so focus and key presses reach its controls; the handler's
    // return value, not dialog.result(), is returned.
    dialog.show();
    const int result = (*handler)(dialog);
    dialog.hide();
    return result;
}

void ScriptedPlatform::popupMenu(QMenu& menu, const QPoint& globalPos)
{
    Call& call = record(Kind::PopupMenu);
    call.title = menu.title();
    call.objectName = menu.objectName();
    call.position = globalPos;
    // A menu with no handler is not a failure; it closes with no action triggered.
    if (auto handler = takeFront(menus))
        (*handler)(menu);
}

int ScriptedPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    Call& call = record(Kind::StartProgram);
    call.text = program;
    call.arguments = arguments;
    // startResult stays set, so every later start gets the same answer.
    if (startResult)
        return *startResult;
    ADD_FAILURE() << "program started without a scripted result: " << program.toStdString();
    // Returns a fixed nonzero value after failing the test.
    return 53;
}

bool ScriptedPlatform::openUrl(const QString& url)
{
    record(Kind::OpenUrl).text = url;
    if (openUrlResult)
        return *openUrlResult;
    ADD_FAILURE() << "address opened without a scripted result: " << url.toStdString();
    return false;
}

Platform::LockKeys ScriptedPlatform::lockKeys()
{
    return keys;
}

QStringList ScriptedPlatform::scalableFontFamilies()
{
    return fonts;
}

// Recorded but never a failure; an unset fontAnswer returns nullopt, as a cancelled chooser.
std::optional<QFont> ScriptedPlatform::chooseFont(QWidget*, const QFont&)
{
    record(Kind::ChooseFont);
    return fontAnswer;
}

void ScriptedPlatform::showHelp(QWidget*, const QString& topic)
{
    record(Kind::ShowHelp).text = topic;
}

void ScriptedPlatform::showWindow(QWidget& window)
{
    Call& call = record(Kind::ShowWindow);
    call.title = window.windowTitle();
    call.objectName = window.objectName();
    // QPointer entries become null once their window is destroyed.
    windows.append(&window);
    // Shown on the offscreen screen so that focus and geometry behave as they would.
    window.show();
}

bool ScriptedPlatform::printDialog(QWidget*, QPrinter& printer)
{
    Call& call = record(Kind::PrintDialog);
    if (auto handler = takeFront(printDialogs))
        return (*handler)(printer);
    unscripted(call);
    return false;
}

bool ScriptedPlatform::startNewWindow(const QStringList& arguments)
{
    record(Kind::StartNewWindow).arguments = arguments;
    if (newWindowResult)
        return *newWindowResult;
    ADD_FAILURE() << "new window started without a scripted result: "
                  << arguments.join(u' ').toStdString();
    return false;
}
