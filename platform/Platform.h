#pragma once

#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QMenu;
class QPrinter;
class QWidget;

// Everything the editor asks of the desktop goes through this interface: message boxes, the
// input box, file dialogs, modal dialogs, starting programs, the lock keys, the font list and
// help. QtPlatform is the real one; ScriptedPlatform answers from a script in tests.
class Platform {
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    struct FileRequest {
        QString title;
        QStringList filters;     // "Pagine HTML (*.htm *.html)" ...
        int selectedFilter = 0;  // index into filters
        QString directory;
        QString proposedName;
        bool allowNewFile = false;  // open dialog: a missing name may be returned after asking
        QString defaultSuffix;      // added to a typed name without one ("htm")
    };

    struct LockKeys {
        bool caps = false;
        bool num = false;
        bool scroll = false;
    };

    virtual ~Platform() = default;

    virtual Answer messageBox(QWidget* parent, const QString& title, const QString& text, Icon icon,
                              Buttons buttons) = 0;
    // A question with buttons of its own, for answers a "Sì" or "No" would leave unclear: the
    // index of the button chosen. The first button is the default; Escape and closing the box
    // choose the last one, so that one must lose nothing.
    virtual int choice(QWidget* parent, const QString& title, const QString& text, Icon icon,
                       const QStringList& buttons) = 0;
    // The typed text, or nullopt when the box was cancelled.
    virtual std::optional<QString> inputBox(QWidget* parent, const QString& prompt,
                                            const QString& title, const QString& defaultText) = 0;
    // The chosen path, or "" when the dialog was cancelled.
    virtual QString openFileName(QWidget* parent, const FileRequest& request) = 0;
    virtual QString saveFileName(QWidget* parent, const FileRequest& request) = 0;
    // A folder chosen by the author, starting at `start`; empty when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& start) = 0;
    // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected).
    virtual int runDialog(QDialog& dialog) = 0;
    // Shows a popup menu at a global position and returns when it has closed.
    virtual void popupMenu(QMenu& menu, const QPoint& globalPos) = 0;
    // Starts a program with its arguments, no shell involved. 0 when it started, otherwise
    // the error number (53 when the program does not exist).
    virtual int startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a web or mail address, or a local file, with the desktop's handler.
    virtual bool openUrl(const QString& url) = 0;
    virtual LockKeys lockKeys() = 0;
    // The scalable (outline) font families, in the order the system reports them.
    virtual QStringList scalableFontFamilies() = 0;
    // The font dialog on `initial`; nullopt when cancelled.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // Opens the help window on a topic page.
    virtual void showHelp(QWidget* parent, const QString& topic) = 0;
    // Shows a window that stays open beside the main one (search, insert-text, palette) and
    // returns at once.
    virtual void showWindow(QWidget& window) = 0;
    // The platform's print dialog on `printer`, which it sets up; true when the author chose to
    // print.
    virtual bool printDialog(QWidget* parent, QPrinter& printer) = 0;
    // Starts another process of this program, with a window of its own, on `arguments`; false
    // when it could not be started.
    virtual bool startNewWindow(const QStringList& arguments) = 0;
};
