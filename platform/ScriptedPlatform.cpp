/*
 * A test double of Platform that records each intercepted call as a Call in calls and answers it
 * from first-in, first-out queues (answers, inputs, fileNames, dialogs, menus). Once a queue runs
 * dry, each method falls back to a fixed default, so a test scripts only the answers it cares
 * about. Some methods return plain fields (keys, fonts, fontAnswer, openUrlResult). startProgram
 * hands the call to a real QtPlatform unless startResult is set. Tests then read the log with
 * callsOf.
 */
#include "platform/ScriptedPlatform.h"

#include "platform/QtPlatform.h"

#include <QDialog>
#include <QMenu>

namespace {
// Pops the oldest scripted item, so queued answers are used in the order the calls happen; an
// empty queue yields nullopt and leaves the default to the caller.
template <typename T> std::optional<T> takeFront(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

// Copies the matching calls in the order they were made, comparing kinds exactly; an unknown kind
// gives an empty list.
QList<ScriptedPlatform::Call> ScriptedPlatform::callsOf(const QString& kind) const
{
    QList<Call> out;
    for (const Call& c : calls) {
        if (c.kind == kind)
            out.append(c);
    }
    return out;
}

Platform::Answer ScriptedPlatform::messageBox(QWidget*, const QString& title,
                                              const QString& text, Icon icon, Buttons buttons)
{
    Call call{QStringLiteral("messageBox"), title, text, icon, buttons, {}, {}, {}, {}};
    calls.append(call);
    if (auto answer = takeFront(answers))
        return *answer;
    // No scripted answer: Ok for Ok and OkCancel boxes and Yes for any other button set, so an
    // unscripted question is answered affirmatively.
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

std::optional<QString> ScriptedPlatform::inputBox(QWidget*, const QString& prompt,
                                                  const QString& title, const QString& defaultText)
{
    Call call;
    call.kind = QStringLiteral("inputBox");
    call.title = title;
    call.text = prompt;
    // The default text goes into arguments so a test can check what the box offered.
    call.arguments = {defaultText};
    calls.append(call);
    if (auto input = takeFront(inputs))
        return *input;
    return std::nullopt;
}

QString ScriptedPlatform::openFileName(QWidget*, const FileRequest& request)
{
    Call call;
    call.kind = QStringLiteral("openFileName");
    call.title = request.title;
    call.request = request;
    calls.append(call);
    // Open and save dialogs draw from one shared fileNames queue in call order; once it is empty,
    // the caller gets an empty name.
    return takeFront(fileNames).value_or(QString());
}

QString ScriptedPlatform::saveFileName(QWidget*, const FileRequest& request)
{
    Call call;
    call.kind = QStringLiteral("saveFileName");
    call.title = request.title;
    call.request = request;
    calls.append(call);
    return takeFront(fileNames).value_or(QString());
}

int ScriptedPlatform::runDialog(QDialog& dialog)
{
    Call call;
    call.kind = QStringLiteral("runDialog");
    call.title = dialog.windowTitle();
    call.objectName = dialog.objectName();
    calls.append(call);
    auto handler = takeFront(dialogs);
    // Without a handler, the dialog is rejected without ever being shown.
    if (!handler) {
        dialog.reject();
        return QDialog::Rejected;
    }
    // The handler runs while the dialog is visible, and its return value becomes the dialog's
    // result.
    dialog.show();
    const int result = (*handler)(dialog);
    dialog.hide();
    return result;
}

void ScriptedPlatform::popupMenu(QMenu& menu, const QPoint& globalPos)
{
    Call call;
    call.kind = QStringLiteral("popupMenu");
    call.title = menu.title();
    call.objectName = menu.objectName();
    call.position = globalPos;
    calls.append(call);
    // Without a handler, the menu is only logged and no action is triggered.
    if (auto handler = takeFront(menus))
        (*handler)(menu);
}

int ScriptedPlatform::startProgram(const QString& program, const QStringList& arguments)
{
    Call call;
    call.kind = QStringLiteral("startProgram");
    call.text = program;
    call.arguments = arguments;
    calls.append(call);
    // A set startResult is returned without starting anything; otherwise the program really
    // starts.
    if (startResult)
        return *startResult;
    QtPlatform real;
    return real.startProgram(program, arguments);
}

bool ScriptedPlatform::openUrl(const QString& url)
{
    Call call;
    call.kind = QStringLiteral("openUrl");
    call.text = url;
    calls.append(call);
    // Logged only; nothing is opened, and the scripted result is returned.
    return openUrlResult;
}

Platform::LockKeys ScriptedPlatform::lockKeys()
{
    // Not logged: the scripted indicator states are returned as they are.
    return keys;
}

QStringList ScriptedPlatform::scalableFontFamilies()
{
    return fonts;
}

std::optional<QFont> ScriptedPlatform::chooseFont(QWidget*, const QFont&)
{
    Call call;
    call.kind = QStringLiteral("chooseFont");
    calls.append(call);
    // The initial font is ignored, and the same scripted answer is returned on every call.
    return fontAnswer;
}

void ScriptedPlatform::showHelp(QWidget*, const QString& topic)
{
    Call call;
    call.kind = QStringLiteral("showHelp");
    call.text = topic;
    calls.append(call);
}
