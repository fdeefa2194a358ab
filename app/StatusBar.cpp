/*
 * Draws the main window's status bar and keeps it in step with the "Barra di Stato" tick. The bar
 * is made at a toggle, or at a resize of the central widget while the item is ticked, and is
 * destroyed when unticked. The window owns the bar through setStatusWidget, and StatusBarOf finds
 * it again by cast, so writers check for a null bar. The key-indicator text is stored in the
 * window, so a new bar shows the last reading at once; editor key presses, lock-key releases and
 * activation read it again. A simple text covers the parts until the next editor key or an empty
 * status tip.
 */
#include "app/StatusBar.h"

#include "core/CommandNames.h"
#include "kit/Commands.h"
#include "app/ShellWindow.h"
#include "core/AppState.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"

#include <QEvent>
#include <QStatusTipEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QToolTip>
#include <qdrawutil.h>

namespace {

const QString StatusBarItem = Cmd::StatusBar;
const QString Part1Text = QStringLiteral("Pronto");
// Zero-based, so this is the third part, running from pixel 430 to 1000 with the edges
// CreateStatusBar sets.
constexpr int KeyPart = 2;

bool barWanted(ShellWindow& frm)
{
    return frm.commands().isChecked(StatusBarItem);
}

// Creates the bar at the first resize (and any later one) while the item is ticked.
void createWhenWanted(ShellWindow& frm, QEvent* event)
{
    // The null check stops later resizes from replacing an existing bar; the indicators come from
    // the stored text, with no fresh read of the keys.
    if (event->type() == QEvent::Resize && barWanted(frm) && !StatusBarOf(frm)) {
        CreateStatusBar(frm);
        SetStatusText(StatusBarOf(frm), KeyPart, StatusBarWidget::Sunken, frm.keyIndicators());
    }
}

// X11 switches a lock key off at its release, after the key press has been handled: the
// release of a lock key in the editor reads the indicators again.
void rereadAfterLockKey(ShellWindow& frm, QEvent* event)
{
    if (event->type() != QEvent::KeyRelease)
        return;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
        UpdateKeyIndicators(frm);
}

void toggleStatusBar(ShellWindow& frm)
{
    // barWanted reads the menu tick, so the tick is flipped first and the saved option follows it.
    if (barWanted(frm)) {
        frm.commands().setChecked(StatusBarItem, false);
        frm.state().settings.options.statusBar.set(false);
        DestroyStatusBar(frm);
    } else {
        frm.commands().setChecked(StatusBarItem, true);
        CreateStatusBar(frm);
        frm.state().settings.options.statusBar.set(true);
        SetStatusText(StatusBarOf(frm), KeyPart, StatusBarWidget::Sunken, frm.keyIndicators());
    }
    // Runs after either branch so the strips and editor take back or give up the bar's height.
    frm.arrangeEditor();
}

}  // namespace

StatusBarWidget::StatusBarWidget(const QString& part0Text, QWidget* parent)
    : QWidget(parent)
    , edges_{-1}
    , texts_{part0Text}
    , types_{Sunken}
{
    setObjectName(QStringLiteral("StatusBar"));
    setFixedHeight(BarHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    grip_ = new QSizeGrip(this);
    grip_->resize(grip_->sizeHint().boundedTo(QSize(BarHeight, BarHeight)));
}

bool StatusBarWidget::setParts(const QList<int>& rightEdges)
{
    if (rightEdges.isEmpty())
        return false;
    // Edges must rise strictly: {210, 430, 1000} passes, while {210, 210} fails and changes
    // nothing; a -1 edge can only come first, since each later edge must exceed the one before it.
    for (qsizetype i = 1; i < rightEdges.size(); ++i) {
        if (rightEdges[i] <= rightEdges[i - 1])
            return false;
    }
    edges_ = rightEdges;
    // Existing texts and types are kept; added parts start with empty text and Sunken.
    texts_.resize(edges_.size());
    types_.resize(edges_.size(), Sunken);
    update();
    return true;
}

QRect StatusBarWidget::partRect(int part) const
{
    if (part < 0 || part >= partCount())
        return {};
    // With edges {210, 430, 1000}, part 1 spans 210 to 430; an edge of -1 takes the widget's
    // current width.
    const int left = part == 0 ? 0 : edges_[part - 1];
    const int right = edges_[part] < 0 ? width() : edges_[part];
    return QRect(left, 0, right - left, height());
}

QString StatusBarWidget::text(int part) const
{
    return part >= 0 && part < partCount() ? texts_[part] : QString();
}

int StatusBarWidget::drawingType(int part) const
{
    return part >= 0 && part < partCount() ? types_[part] : Sunken;
}

bool StatusBarWidget::setPartText(int part, int drawingType, const QString& text)
{
    if (part < 0 || part >= partCount())
        return false;
    texts_[part] = text;
    types_[part] = drawingType;
    update(partRect(part));
    return true;
}

void StatusBarWidget::setSimpleText(const QString& text)
{
    // An unchanged text skips the repaint.
    if (text == simple_)
        return;
    simple_ = text;
    update();
}

void StatusBarWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::WindowText));
    // The simple text hides every part; the panel stops short of the grip, and the text is elided
    // in the middle to the width minus the 4 + 3 pixel margins.
    if (!simple_.isEmpty()) {
        const QRect r = rect().adjusted(0, 2, -grip_->width(), 0);
        qDrawShadePanel(&p, r, palette(), true, 1);
        p.drawText(r.adjusted(4, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   fontMetrics().elidedText(simple_, Qt::ElideMiddle, r.width() - 7));
        return;
    }
    for (int part = 0; part < partCount(); ++part) {
        // Parts keep their width: a narrow window cuts the last ones off.
        const QRect r = partRect(part).adjusted(0, 2, -2, 0);
        if (types_[part] != NoBorders)
            qDrawShadePanel(&p, r, palette(), types_[part] == Sunken, 1);
        p.drawText(r.adjusted(4, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   texts_[part]);
    }
}

void StatusBarWidget::resizeEvent(QResizeEvent*)
{
    // The grip sits in the bottom-right corner, and raise keeps it above any other child.
    grip_->move(width() - grip_->width(), height() - grip_->height());
    grip_->raise();
}

QString KeyIndicatorText(const Platform::LockKeys& keys)
{
    QString text;
    // With Caps and Num on, the text is "Caps Num "; with no key on, it is empty.
    if (keys.caps)
        text += QStringLiteral("Caps ");
    if (keys.num)
        text += QStringLiteral("Num ");
    if (keys.scroll)
        text += QStringLiteral("Scroll");
    return text;
}

StatusBarWidget* StatusBarOf(ShellWindow& frm)
{
    return qobject_cast<StatusBarWidget*>(frm.statusWidget());
}

void CreateStatusBar(ShellWindow& frm)
{
    // The bar is placed along the bottom of the client area; the HTML strip then ends above it.
    auto* bar = new StatusBarWidget(ProgramTitle);
    frm.setStatusWidget(bar);
    if (!bar->setParts({210, 430, 1000}))
        return;
    SetStatusText(bar, 1, StatusBarWidget::Sunken, Part1Text);
    // Starts empty; callers then write the stored indicators into it.
    SetStatusText(bar, KeyPart, StatusBarWidget::Sunken, QString());
}

void DestroyStatusBar(ShellWindow& frm)
{
    if (frm.statusWidget())
        frm.setStatusWidget(nullptr);  // the window deletes the bar and gives the strip back
    // The editor is repainted in the space the bar gave up.
    frm.editor()->update();
}

void UpdateKeyIndicators(ShellWindow& frm)
{
    // The text is stored even while the bar is hidden, so a bar made later shows it.
    frm.keyIndicators() = KeyIndicatorText(frm.platform().lockKeys());
    if (barWanted(frm))
        SetStatusText(StatusBarOf(frm), KeyPart, StatusBarWidget::Sunken, frm.keyIndicators());
}

void SetStatusText(StatusBarWidget* bar, int part, int drawingType, const QString& text)
{
    if (!bar)
        return;
    const int previousType = bar->drawingType(part);
    // When the type is unchanged, a whole-bar update follows the part's own rectangle update.
    if (bar->setPartText(part, drawingType, text) && previousType == drawingType)
        bar->update();
}

void ShowStatusNote(ShellWindow& frm, const QString& note)
{
    if (StatusBarWidget* bar = StatusBarOf(frm)) {
        bar->setSimpleText(note);
        return;
    }
    EditorText* editor = frm.editor();
    // The tip is placed at the caret's pixel position in the viewport, mapped to screen
    // coordinates.
    const long caret = editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const QPoint at(int(editor->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, caret)),
                    int(editor->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, caret)));
    QToolTip::showText(editor->viewport()->mapToGlobal(at), note, editor);
}

void installStatusBar(ShellWindow& frm)
{
    frm.commands().setHandler(StatusBarItem, [&frm] { toggleStatusBar(frm); });
    // The central widget gets the resize events that create the bar while the item is ticked.
    new EventHook(frm.centralWidget(), [&frm](QEvent* e) { createWhenWanted(frm, e); });
    // Activation reads the keys again, since they may have changed in another window, or removes a
    // bar left over while unticked.
    QObject::connect(&frm, &ShellWindow::activated, &frm, [&frm] {
        if (barWanted(frm))
            UpdateKeyIndicators(frm);
        else
            DestroyStatusBar(frm);
    });
    QObject::connect(frm.editor(), &EditorText::keyPressed, &frm, [&frm] {
        UpdateKeyIndicators(frm);
        if (StatusBarWidget* bar = StatusBarOf(frm))
            bar->setSimpleText(QString());  // a note lasts until the next key
    });
    new EventHook(frm.editor(), [&frm](QEvent* e) { rereadAfterLockKey(frm, e); });
    // The help of the menu item under the pointer; an empty one when the pointer leaves it.
    new EventHook(&frm, [&frm](QEvent* e) {
        if (e->type() == QEvent::StatusTip && StatusBarOf(frm))
            StatusBarOf(frm)->setSimpleText(static_cast<QStatusTipEvent*>(e)->tip());
    });
}
