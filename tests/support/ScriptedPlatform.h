#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QPointer>
#include <deque>
#include <functional>

// The platform layer for tests: answers come from queues the test fills, every call is
// recorded. It is strict: a message box, question, input box, file dialog or modal dialog
// without a scripted answer fails the running test (and then gets the first button, a
// cancelled box, a cancelled file dialog or a rejected dialog), and so does an answer still
// queued when the platform goes away at the end of the test: the box it was meant for never
// opened. Nothing real ever happens: a program start or an address opened without a scripted
// result fails the running test too.
class ScriptedPlatform final : public Platform {
public:
    ScriptedPlatform() = default;
    ~ScriptedPlatform() override;
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    enum class Kind {
        MessageBox,
        InputBox,
        OpenFileName,
        SaveFileName,
        ChooseFolder,
        RunDialog,
        PopupMenu,
        StartProgram,
        OpenUrl,
        ChooseFont,
        ShowHelp,
        ShowWindow,
        PrintDialog,
        StartNewWindow
    };

    struct Call {
        Kind kind = Kind::MessageBox;
        QString title;
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        FileRequest request;
        QStringList arguments;
        QPoint position;
        QString objectName;  // dialog, menu or window
    };

    // Scripted answers, consumed in order. A question with buttons of its own is recorded as a
    // message box whose arguments are the buttons; it takes its answer (a button index) from
    // `choices`. A file dialog answers "" for Cancel, an input box nullopt; a dialog handler
    // cancels by returning QDialog::Rejected (for example pressCancel).
    std::deque<Answer> answers;
    std::deque<int> choices;
    std::deque<std::optional<QString>> inputs;
    std::deque<QString> fileNames;
    // A dialog handler fills the dialog's fields and returns its result, for example by
    // pressing OK; it runs while the command that opened the dialog waits.
    std::deque<std::function<int(QDialog&)>> dialogs;
    // Called for a popup menu: may trigger one of its actions. A menu without one closes.
    std::deque<std::function<void(QMenu&)>> menus;
    std::optional<int> startResult;  // what startProgram answers; unset fails the test
    // A print dialog handler sets the printer up (for example to print to a PDF file) and
    // returns true to print, false for Cancel.
    std::deque<std::function<bool(QPrinter&)>> printDialogs;
    std::optional<bool> newWindowResult;  // what startNewWindow answers; unset fails the test
    std::optional<bool> openUrlResult;    // what openUrl answers; unset fails the test
    LockKeys keys;
    QStringList fonts{QStringLiteral("Arial"), QStringLiteral("Courier New"),
                      QStringLiteral("Times New Roman"), QStringLiteral("Verdana")};
    std::optional<QFont> fontAnswer;

    QList<Call> calls;
    // The recorded calls of one kind.
    QList<Call> callsOf(Kind kind) const;
    // The windows shown with showWindow that still exist, most recent last.
    QList<QPointer<QWidget>> windows;

    Answer messageBox(QWidget* parent, const QString& title, const QString& text, Icon icon,
                      Buttons buttons) override;
    int choice(QWidget* parent, const QString& title, const QString& text, Icon icon,
               const QStringList& buttons) override;
    std::optional<QString> inputBox(QWidget* parent, const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString openFileName(QWidget* parent, const FileRequest& request) override;
    QString saveFileName(QWidget* parent, const FileRequest& request) override;
    // Answered from `fileNames` too.
    QString chooseFolder(QWidget* parent, const QString& title, const QString& start) override;
    int runDialog(QDialog& dialog) override;
    void popupMenu(QMenu& menu, const QPoint& globalPos) override;
    int startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QString& url) override;
    LockKeys lockKeys() override;
    QStringList scalableFontFamilies() override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    void showHelp(QWidget* parent, const QString& topic) override;
    void showWindow(QWidget& window) override;
    bool printDialog(QWidget* parent, QPrinter& printer) override;
    bool startNewWindow(const QStringList& arguments) override;

    // Fails the running test for every answer still queued, then empties the queues. The
    // destructor does this; a test that scripts several steps may check in between.
    void expectAllAnswersUsed();

private:
    Call& record(Kind kind);
    // Fails the running test: a box of `kind` opened with nothing scripted for it.
    void unscripted(const Call& call) const;
};
