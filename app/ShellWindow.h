#pragma once

#include <QMainWindow>
#include <QString>

struct AppState;
class Commands;
class EditorText;
class Platform;

// The main window's own measures.
struct WindowMetrics {
    QString appPath;  // the program's folder, with a trailing "/"
    int twipsPerPixelX = 0;
    int twipsPerPixelY = 0;
    int editorLeftGap = 2;  // pixels between the HTML strip and the text box
};

// What the parts of the shell (toolbars, status bar, editor font) see of the main window, so
// that they build on it without depending on the window that installs them.
class ShellWindow : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    virtual AppState& state() = 0;
    virtual WindowMetrics& metrics() = 0;
    virtual Platform& platform() = 0;
    virtual Commands& commands() = 0;
    // The lock keys as last read, shown again when the status bar comes back.
    virtual QString& keyIndicators() = 0;
    virtual EditorText* editor() const = 0;
    virtual QWidget* editorStrip() const = 0;  // ToolBar2Pct
    virtual QWidget* formStrip() const = 0;    // ToolBar3Pct
    virtual QWidget* htmlStrip() const = 0;    // ToolBar1Pct

    // Places the strips and EditorTxt for the current window size.
    virtual void arrangeEditor() = 0;

    // The status bar's space at the bottom, managed by the status bar feature. The window
    // owns the bar: a new one (or none) deletes the previous one.
    virtual void setStatusWidget(QWidget* bar) = 0;
    virtual QWidget* statusWidget() const = 0;

Q_SIGNALS:
    // The window became active again after another of its windows.
    void activated();
};
