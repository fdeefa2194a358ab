#pragma once

#include "app/ShellWindow.h"
#include "core/AppState.h"
#include "core/Document.h"

#include <QPointer>
#include <memory>

class Commands;
struct Workbench;
class EditorText;
class Platform;
class QSplitter;
class QWindow;
class WindowPlaces;

// The main window: the document in EditorTxt between three toolbar strips and the status bar,
// and the main menu. Each menu's commands live in their own room; this class lays out the
// window, runs start-up and shut-down and offers the few services every command needs.
class MainWindow final : public ShellWindow {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("EditorFrm");
    // `arguments`: the program's command-line arguments (without the program name).
    explicit MainWindow(Platform& platform, const QStringList& arguments = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() override { return state_; }
    WindowMetrics& metrics() override { return metrics_; }
    Document& document() { return document_; }
    // The lock keys as last read, shown again when the status bar comes back.
    QString& keyIndicators() override { return keyIndicators_; }
    Platform& platform() override { return platform_; }
    Commands& commands() override { return *commands_; }
    Workbench& workbench() { return *bench_; }
    EditorText* editor() const override { return editor_; }
    QWidget* editorStrip() const override { return toolBar2_; }
    QWidget* formStrip() const override { return toolBar3_; }
    QWidget* htmlStrip() const override { return toolBar1_; }

    // The caption: "Editor Html: " followed by `suffix`.
    void setCaption(const QString& suffix);
    void arrangeEditor() override;
    // What the window does each time it becomes active again after another of its windows.
    void activate();

    // The three toolbar toggles of the Visualizza menu.
    void toggleEditorToolbar();
    void toggleFormToolbar();
    void toggleHtmlToolbar();

    // Puts `side` beside the editor in a splitter; see Workbench::placeBesideEditor.
    QSplitter* placeBesideEditor(QWidget* side);
    // Puts `side` on the left of the editor; see Workbench::placeLeftOfEditor.
    QSplitter* placeLeftOfEditor(QWidget* side);

    void setStatusWidget(QWidget* bar) override;
    QWidget* statusWidget() const override { return statusBar_; }

    // Shows a settings error: "Errore Parametri: " + number + " " + description.
    void reportSettingsError(int number, const QString& description);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createStrips();
    // The find bar's place: under the editor, which gives up the bar's height.
    void placeUnderEditor(QWidget* bar);
    void releaseMenuKeys();
    void bindOptionTicks();
    void installOwnCommands();
    void applyOptionFlags();
    void placeWindow();
    int twipsToPxX(int twips) const;
    int twipsToPxY(int twips) const;
    bool closeGuard();
    bool closeOtherWindows();
    void shutDown();
    void placeEditorOnStandIn();
    void makeSplitter();

    Platform& platform_;
    AppState state_;
    WindowMetrics metrics_;
    Document document_;
    QString keyIndicators_;
    Commands* commands_ = nullptr;
    std::unique_ptr<Workbench> bench_;
    WindowPlaces* places_ = nullptr;
    QWidget* client_ = nullptr;
    QWidget* toolBar2_ = nullptr;
    QWidget* toolBar3_ = nullptr;
    QWidget* toolBar1_ = nullptr;
    EditorText* editor_ = nullptr;
    QPointer<QWidget> editorBar_;
    // Made when a room first puts a widget beside the editor: the splitter in the editor's place
    // and the empty stand-in it holds where the editor is shown.
    QSplitter* splitter_ = nullptr;
    QWidget* editorStandIn_ = nullptr;
    // Made when a room first puts a widget on the left: it holds that widget and `splitter_`.
    QSplitter* leftSplitter_ = nullptr;
    QPointer<QWidget> statusBar_;
    QPointer<QWindow> lastFocusWindow_;
    bool activatedOnce_ = false;
    bool shutDown_ = false;
};
