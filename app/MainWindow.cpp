#include "app/MainWindow.h"

#include "core/CommandNames.h"
#include "app/DocumentDrop.h"
#include "app/EditorLayout.h"
#include "app/ProgramWindows.h"
#include "app/Rooms.h"
#include "app/StatusBar.h"
#include "app/Toolbars.h"
#include "app/WindowPlaces.h"
#include "core/ProgramTitle.h"
#include "core/Settings.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QWindow>
#include <algorithm>

namespace {
const QString CaptionPrefix = QStringLiteral("Editor Html: ");

// Paints its own background; its place is set by arrangeEditor, not by a layout.
QWidget* makeStrip(QWidget* parent, const char* name)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setAutoFillBackground(true);
    return strip;
}
}  // namespace

MainWindow::MainWindow(Platform& platform, const QStringList& arguments, QWidget* parent)
    : ShellWindow(parent)
    , platform_(platform)
{
    setObjectName(ObjectName);
    setWindowTitle(QStringLiteral("Editor html"));
    commands_ = new Commands(this);
    // The menus come first: releaseMenuKeys below reads the shortcuts of the actions they create.
    commands_->buildMenus(menuBar());
    createStrips();
    releaseMenuKeys();
    bindOptionTicks();
    installOwnCommands();
    installToolbars(*this);
    // The Workbench holds references to members of this window and callbacks that capture this, so
    // it must not outlive the window; the unique_ptr member gives it the window's lifetime.
    bench_ = std::make_unique<Workbench>(
        Workbench{state_,
                  document_,
                  platform_,
                  *editor_,
                  *commands_,
                  this,
                  [this](const QString& suffix) { setCaption(suffix); },
                  [this](int n, const QString& d) { reportSettingsError(n, d); },
                  [this](const QString& menuName, const QString& button) {
                      ShowButtonMenu(*this, menuName, ToolbarButton(*this, button));
                  },
                  {}});
    bench_->placeUnderEditor = [this](QWidget* bar) { placeUnderEditor(bar); };
    bench_->showStatusNote = [this](const QString& note) { ShowStatusNote(*this, note); };
    bench_->placeBesideEditor = [this](QWidget* side) { return placeBesideEditor(side); };
    bench_->placeLeftOfEditor = [this](QWidget* side) { return placeLeftOfEditor(side); };
    InstallRooms(*bench_);
    installNewWindowCommand(*bench_);
    installDocumentDrop(*this, *bench_);

    // Start-up, in this order.
    Settings::LoadSettings(state_.settings,
                           [this](int n, const QString& d) { reportSettingsError(n, d); });
    // Zero twips marks the screen factors as unknown, so arrangeEditor and twipsToPx use 15 twips
    // a pixel while placeWindow and applyOptionFlags run.
    metrics_.twipsPerPixelX = 0;
    metrics_.twipsPerPixelY = 0;
    placeWindow();
    applyOptionFlags();
    metrics_.appPath = QCoreApplication::applicationDirPath();
    if (!metrics_.appPath.endsWith(u'/'))
        metrics_.appPath += u'/';
    state_.PresetColor = QStringLiteral("\"#FFFFFF\"");
    const qreal dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    // 1440 twips an inch: 96 dpi gives 15, 144 dpi gives 10.
    metrics_.twipsPerPixelX = qRound(1440.0 / dpi);
    metrics_.twipsPerPixelY = qRound(1440.0 / dpi);
    metrics_.editorLeftGap = toolBar1_->isVisibleTo(this) ? 2 : 0;
    LoadToolbarImages(*this);
    // clear() emits textChanged, which marks the document modified; the flag is reset right after.
    editor_->clear();
    document_.modified = false;
    state_.TrueTypeFontNames = platform_.scalableFontFamilies();
    OpenStartDocument(*bench_, arguments);

    // Activation: when this window gets the focus back from another window of the program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        // The focus window becomes null while another application has the focus, so returning from
        // outside does not activate; only a switch from another window of the program, or the
        // first focus, does.
        if (window && window == windowHandle() && (lastFocusWindow_ || !activatedOnce_))
            activate();
        lastFocusWindow_ = window;
    });
    // Lays out once more now that the screen factors and the document are in place.
    arrangeEditor();
    // The keyboard is in the document from the start, with or without a file.
    editor_->setFocus();
}

MainWindow::~MainWindow()
{
    // While the tool windows are still there to be measured.
    if (places_)
        places_->save();
    // The bar goes while the window can still lay out what it leaves.
    delete editorBar_.data();
}

void MainWindow::createStrips()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    toolBar2_ = makeStrip(client_, "ToolBar2Pct");
    toolBar3_ = makeStrip(client_, "ToolBar3Pct");
    toolBar1_ = makeStrip(client_, "ToolBar1Pct");
    // Created after the strips, the editor is stacked above them among the client's children.
    editor_ = new EditorText(client_);
    connect(editor_, &QsciScintilla::textChanged, this, [this] { document_.modified = true; });
    setFocusProxy(editor_);
    toolBar1_->installEventFilter(this);
    client_->installEventFilter(this);
}

void MainWindow::placeUnderEditor(QWidget* bar)
{
    editorBar_ = bar;
    bar->setParent(client_);
    new EventHook(bar, [this](QEvent* e) {
        const QEvent::Type t = e->type();
        // The editor gives up height to the bar whenever the bar appears, hides or asks for a new
        // layout.
        if (t == QEvent::Show || t == QEvent::Hide || t == QEvent::LayoutRequest)
            arrangeEditor();
    });
    arrangeEditor();
}

void MainWindow::releaseMenuKeys()
{
    // Every shortcut of the menu table exists once the menus are built.
    QList<QKeySequence> keys;
    const auto all = actions();
    for (const QAction* action : all)
        keys += action->shortcuts();
    editor_->releaseKeys(keys);
}

void MainWindow::bindOptionTicks()
{
    // The program state holds each option; the menu ticks show it.
    Options& o = state_.settings.options;
    commands_->bindOption(Cmd::HtmlToolbar, o.htmlToolbar);
    commands_->bindOption(Cmd::EditorToolbar, o.editorToolbar);
    commands_->bindOption(Cmd::FormToolbar, o.formToolbar);
    commands_->bindOption(Cmd::AccentsFromKeyboard, o.accentConversion);
    commands_->bindOption(Cmd::SaveOnExit, o.saveOnExit);
}

void MainWindow::installOwnCommands()
{
    Commands& c = *commands_;
    c.setHandler(Cmd::Exit, [this] { close(); });
    c.setHandler(Cmd::EditorToolbar, [this] { toggleEditorToolbar(); });
    c.setHandler(Cmd::FormToolbar, [this] { toggleFormToolbar(); });
    c.setHandler(Cmd::HtmlToolbar, [this] { toggleHtmlToolbar(); });
    c.setHandler(Cmd::AccentsFromKeyboard, [this] {
        const QString tick = Cmd::AccentsFromKeyboard;
        // Commands has already undone Qt's own toggle, so this flip is the only change to the
        // tick.
        commands_->setChecked(tick, !commands_->isChecked(tick));
    });
    c.setHandler(Cmd::SaveOnExit, [this] {
        const QString tick = Cmd::SaveOnExit;
        commands_->setChecked(tick, !commands_->isChecked(tick));
    });
    c.setHandler(Cmd::SaveSettings, [this] {
        Settings::SaveSettings(state_.settings,
                               [this](int n, const QString& d) { reportSettingsError(n, d); });
    });
}

void MainWindow::applyOptionFlags()
{
    Commands& c = *commands_;
    const Options& o = state_.settings.options;
    // Each tick is set to the opposite of the stored value so that the toggle right after flips it
    // back and shows or hides the strip to match; a stored "on" gives unticked, then ticked and
    // shown.
    c.setChecked(Cmd::EditorToolbar, !o.editorToolbar.isOn());
    toggleEditorToolbar();
    c.setChecked(Cmd::HtmlToolbar, !o.htmlToolbar.isOn());
    toggleHtmlToolbar();
    c.setChecked(Cmd::FormToolbar, !o.formToolbar.isOn());
    toggleFormToolbar();
    c.setChecked(Cmd::StatusBar, o.statusBar.isOn());
    // The option ticks are bound to the state and show the values just read.
    bindOptionTicks();
}

void MainWindow::toggleEditorToolbar()
{
    // Commands undid Qt's automatic toggle, so the tick read here is the state before the click.
    const bool on = !commands_->isChecked(Cmd::EditorToolbar);
    commands_->setChecked(Cmd::EditorToolbar, on);
    toolBar2_->setVisible(on);
    arrangeEditor();
}

void MainWindow::toggleFormToolbar()
{
    const bool on = !commands_->isChecked(Cmd::FormToolbar);
    commands_->setChecked(Cmd::FormToolbar, on);
    toolBar3_->setVisible(on);
    arrangeEditor();
}

void MainWindow::toggleHtmlToolbar()
{
    const bool on = !commands_->isChecked(Cmd::HtmlToolbar);
    commands_->setChecked(Cmd::HtmlToolbar, on);
    toolBar1_->setVisible(on);
    // The editor's left gap is 2 pixels only beside a visible HTML strip.
    metrics_.editorLeftGap = on ? 2 : 0;
    arrangeEditor();
}

int MainWindow::twipsToPxX(int twips) const
{
    // Integer division: 375 twips at 15 a pixel is 25 pixels; 15 is used until the screen factors
    // are known.
    return metrics_.twipsPerPixelX > 0 ? twips / metrics_.twipsPerPixelX : twips / 15;
}

int MainWindow::twipsToPxY(int twips) const
{
    return metrics_.twipsPerPixelY > 0 ? twips / metrics_.twipsPerPixelY : twips / 15;
}

void MainWindow::arrangeEditor()
{
    using namespace EditorGeometry;
    const int tppX = metrics_.twipsPerPixelX > 0 ? metrics_.twipsPerPixelX : 15;
    const int tppY = metrics_.twipsPerPixelY > 0 ? metrics_.twipsPerPixelY : 15;
    const int clientW = client_->width();
    const int clientH = client_->height();

    // Top strips across the full width, the HTML strip down the left below them.
    int top = 0;
    if (toolBar2_->isVisibleTo(this)) {
        toolBar2_->setGeometry(0, top, clientW, twipsToPxY(EditorStripHeight));
        top += twipsToPxY(EditorStripHeight);
    }
    if (toolBar3_->isVisibleTo(this)) {
        toolBar3_->setGeometry(0, top, clientW, twipsToPxY(FormStripHeight));
        top += twipsToPxY(FormStripHeight);
    }
    const bool htmlShown = toolBar1_->isVisibleTo(this);
    const int htmlWidth = htmlShown ? twipsToPxX(HtmlStripWidth) : 0;
    int htmlHeight = clientH - top;
    // The strip is shortened only when a status bar exists and the strip is over 251 twips tall;
    // e.g. 200 pixels at 15 is 3000 twips, cut by 250 / 15 = 16 pixels.
    if (statusBar_ && htmlHeight * tppY > 251)
        htmlHeight -= twipsToPxY(HtmlStripStatusCut);
    toolBar1_->setGeometry(0, top, htmlWidth, std::max(htmlHeight, 0));

    // The text box, computed on the classic outer size: the client area plus the old chrome.
    EditorPlacementInput in;
    // Example at 15 twips a pixel: a 535 × 314 client area gives an outer size of 543 × 361
    // pixels, that is 8145 × 5415 twips.
    in.outerWidth = (clientW + ChromeWidthPx) * tppX;
    in.outerHeight = (clientH + ChromeHeightPx) * tppY;
    in.htmlStripTop = top * tppY;
    in.htmlStripWidth = htmlWidth * tppX;
    in.editorLeftGap = metrics_.editorLeftGap;
    in.twipsPerPixelX = tppX;
    in.twipsPerPixelY = tppY;
    in.statusBarTicked = commands_->isChecked(Cmd::StatusBar);
    // The outermost widget holding the editor is placed: the outer splitter, else the editor's
    // splitter, else the editor alone.
    QWidget* box = leftSplitter_ ? static_cast<QWidget*>(leftSplitter_)
        : splitter_              ? static_cast<QWidget*>(splitter_)
                                 : editor_;
    in.currentHeight = box->height() * tppY;
    const EditorPlacement p = ArrangeEditor(in);
    int editorHeight = p.height / tppY;
    if (statusBar_) {
        statusBar_->setGeometry(0, clientH - statusBar_->height(), clientW, statusBar_->height());
        statusBar_->raise();
        // The bar is a little taller than the margin left for it: keep the text box above it.
        editorHeight = std::clamp(statusBar_->y() - p.top / tppY, 0, editorHeight);
    }
    const QRect area(p.left / tppX, p.top / tppY, p.width / tppX, editorHeight);
    // A bar under the editor (the find bar) spans the editor and whatever sits beside it.
    QRect boxRect = area;
    if (editorBar_ && editorBar_->isVisibleTo(this)) {
        // The bar never takes more than the whole area; the box keeps what is left above it.
        const int barHeight = std::min(editorBar_->heightForWidth(area.width()), area.height());
        editorBar_->setGeometry(area.left(), area.bottom() + 1 - barHeight, area.width(),
                                barHeight);
        boxRect = area.adjusted(0, 0, 0, -barHeight);
    }
    box->setGeometry(boxRect);
    if (splitter_)
        placeEditorOnStandIn();
}

void MainWindow::makeSplitter()
{
    if (splitter_)
        return;
    // The editor stays a child of the client area, where every room and bar that sits on
    // it expects it; it is laid over a stand-in that the splitter sizes.
    splitter_ = new QSplitter(Qt::Horizontal, client_);
    splitter_->setObjectName(QStringLiteral("EditorSplitter"));
    splitter_->setChildrenCollapsible(false);
    editorStandIn_ = new QWidget(splitter_);
    editorStandIn_->setObjectName(QStringLiteral("EditorStandIn"));
    // With children not collapsible, this least width keeps the splitter from squeezing the
    // editor's place to nothing when a side panel is dragged wide.
    editorStandIn_->setMinimumWidth(120);
    splitter_->addWidget(editorStandIn_);
    editorStandIn_->installEventFilter(this);
    splitter_->setGeometry(editor_->geometry());
    splitter_->lower();
    splitter_->show();
}

QSplitter* MainWindow::placeBesideEditor(QWidget* side)
{
    makeSplitter();
    splitter_->addWidget(side);
    arrangeEditor();
    return splitter_;
}

QSplitter* MainWindow::placeLeftOfEditor(QWidget* side)
{
    makeSplitter();
    if (!leftSplitter_) {
        // A splitter of its own around the editor's: the right-hand side keeps its two places
        // and their remembered shares.
        leftSplitter_ = new QSplitter(Qt::Horizontal, client_);
        leftSplitter_->setObjectName(QStringLiteral("SiteSplitter"));
        leftSplitter_->setChildrenCollapsible(false);
        leftSplitter_->setGeometry(splitter_->geometry());
        leftSplitter_->addWidget(splitter_);
        // Moved with the editor's splitter, the stand-in keeps its own place in it.
        splitter_->installEventFilter(this);
        leftSplitter_->lower();
        leftSplitter_->show();
    }
    // Index 0: each new side panel goes to the far left.
    leftSplitter_->insertWidget(0, side);
    arrangeEditor();
    return leftSplitter_;
}

void MainWindow::placeEditorOnStandIn()
{
    const QRect place(editorStandIn_->mapTo(client_, QPoint(0, 0)), editorStandIn_->size());
    if (editor_->geometry() != place)
        editor_->setGeometry(place);
}

void MainWindow::setStatusWidget(QWidget* bar)
{
    // One bar at most: the one it replaces goes.
    if (statusBar_ && statusBar_ != bar)
        delete statusBar_.data();
    statusBar_ = bar;
    // Passing nullptr removes the bar, and the layout gives its room to the editor.
    if (bar)
        bar->setParent(client_);
    // Laid out before it is shown, so the bar appears in its place.
    arrangeEditor();
    if (bar)
        bar->show();
}

void MainWindow::setCaption(const QString& suffix)
{
    setWindowTitle(CaptionPrefix + suffix);
}

void MainWindow::activate()
{
    activatedOnce_ = true;
    Q_EMIT activated();
    arrangeEditor();
    setCaption(document_.fileName);
}

void MainWindow::reportSettingsError(int number, const QString& description)
{
    // The text reads "Errore Parametri: ", the number, a space and the description, with an OK
    // button only.
    platform_.messageBox(this, ProgramTitle,
                         QStringLiteral("Errore Parametri: ") + QString::number(number) + u' ' +
                             description,
                         Platform::Icon::Exclamation, Platform::Buttons::Ok);
}

void MainWindow::placeWindow()
{
    using namespace EditorGeometry;
    // The classic outer size is the least a first start gets; Qt's size excludes the frame and
    // title bar. After that the window opens where it was left.
    const QSize least(WindowWidth / 15 - ChromeWidthPx,
                      WindowHeight / 15 - (ChromeHeightPx - menuBar()->sizeHint().height()));
    // Created once; later calls only place the window again.
    if (!places_)
        places_ = new WindowPlaces(*this, least);
    places_->placeMainWindow();
}

bool MainWindow::closeGuard()
{
    if (!document_.modified)
        return true;
    const auto answer = platform_.messageBox(
        this, windowTitle(),
        QStringLiteral("Il testo dell'editor è stato modificato!\r\nUscire comunque?"),
        Platform::Icon::Question, Platform::Buttons::YesNo);
    return answer == Platform::Answer::Yes;
}

bool MainWindow::closeOtherWindows()
{
    // A window with unsaved work of its own (the insert-text window) may ask and stay.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // Stops at the first window that refuses; windows closed before it stay closed.
        if (w != this && w->isVisible() && !w->close())
            return false;
    }
    return true;
}

void MainWindow::shutDown()
{
    // Set first so a later close of this window is accepted without asking again.
    shutDown_ = true;
    if (statusBar_)
        setStatusWidget(nullptr);
    // Modeless windows of the program go with the main window.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // Closed without checking their answer: shutting down goes on whatever they reply.
        if (w != this && w->isVisible())
            w->close();
    }
    if (commands_->isChecked(Cmd::SaveOnExit))
        Settings::SaveSettings(state_.settings,
                               [this](int n, const QString& d) { reportSettingsError(n, d); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (shutDown_) {
        event->accept();
        return;
    }
    // The question comes before the other windows close, so a No leaves everything open.
    if (!closeGuard() || !closeOtherWindows()) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize)
        arrangeEditor();
    if ((watched == editorStandIn_ || (watched == splitter_ && leftSplitter_)) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeEditorOnStandIn();
    // A double click on the HTML strip only repaints the editor, the strip and the window; nothing
    // is moved.
    if (watched == toolBar1_ && event->type() == QEvent::MouseButtonDblClick) {
        editor_->update();
        toolBar1_->update();
        update();
    }
    return QMainWindow::eventFilter(watched, event);
}
