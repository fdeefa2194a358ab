#pragma once

#include "core/AppState.h"
#include "core/Document.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

class Commands;
struct Workbench;
class EditorText;
class Platform;
class QWindow;

// The main window: the document in EditorTxt between three toolbar strips and the status bar,
// and the main menu. Each menu's commands live in their own room; this class lays out the
// window, runs start-up and shut-down and offers the few services every command needs.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("EditorFrm");
    // `arguments`: the program's command-line arguments (without the program name).
    explicit MainWindow(Platform& platform, const QStringList& arguments = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() { return state_; }
    Document& document() { return document_; }
    // The lock keys as last read, shown again when the status bar comes back.
    QString& keyIndicators() { return keyIndicators_; }
    Platform& platform() { return platform_; }
    Commands& commands() { return *commands_; }
    Workbench& workbench() { return *bench_; }
    EditorText* editor() const { return editor_; }
    QWidget* editorStrip() const { return toolBar2_; }  // ToolBar2Pct
    QWidget* formStrip() const { return toolBar3_; }    // ToolBar3Pct
    QWidget* htmlStrip() const { return toolBar1_; }    // ToolBar1Pct

    // The caption: "Editor Html: " followed by `suffix`.
    void setCaption(const QString& suffix);
    // Places the strips and EditorTxt for the current window size.
    void arrangeEditor();
    // What the window does each time it becomes active again after another of its windows.
    void activate();

    // The three toolbar toggles of the Visualizza menu.
    void toggleEditorToolbar();
    void toggleFormToolbar();
    void toggleHtmlToolbar();

    // The status bar's space at the bottom, managed by the status bar feature. The window
    // owns the bar: a new one (or none) deletes the previous one.
    void setStatusWidget(QWidget* bar);
    QWidget* statusWidget() const { return statusBar_; }

    // Shows a settings error: "Errore Parametri: " + number + " " + description.
    void reportSettingsError(int number, const QString& description);

Q_SIGNALS:
    void activated();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createStrips();
    void releaseMenuKeys();
    void bindOptionTicks();
    void installOwnCommands();
    void applyOptionFlags();
    void centerOnScreen();
    int twipsToPxX(int twips) const;
    int twipsToPxY(int twips) const;
    bool closeGuard();
    bool closeOtherWindows();
    void shutDown();

    Platform& platform_;
    AppState state_;
    Document document_;
    QString keyIndicators_;
    Commands* commands_ = nullptr;
    std::unique_ptr<Workbench> bench_;
    QWidget* client_ = nullptr;
    QWidget* toolBar2_ = nullptr;
    QWidget* toolBar3_ = nullptr;
    QWidget* toolBar1_ = nullptr;
    EditorText* editor_ = nullptr;
    QPointer<QWidget> statusBar_;
    QPointer<QWindow> lastFocusWindow_;
    bool activatedOnce_ = false;
    bool shutDown_ = false;
};
