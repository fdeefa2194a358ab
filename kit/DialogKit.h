#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QList>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>

class ImageButton;
class QAbstractButton;
class QBoxLayout;
class QDialog;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

// What every modal dialog shares: a fixed window without a close box, the picture buttons
// with their tooltips, centring and the tab order.
namespace DialogKit {

void prepareWindow(QDialog& dialog, const QString& caption);

// A picture button of a dialog: bitmaps `pressedBitmap` and the next one, tooltip string
// `tooltip`, object name `objectName` ("InitImg_1").
ImageButton* makeButton(QWidget* parent, const QString& objectName, int pressedBitmap, int tooltip,
                        QSize size = QSize(25, 25));

struct OkCancel {
    ImageButton* ok = nullptr;
    ImageButton* cancel = nullptr;
};
// Adds OK (`prefix`_1) and Cancel (`prefix`_3) at the end of `row`; Cancel is wired to reject().
// They are the dialog's key buttons (setKeyButtons).
OkCancel addOkCancel(QDialog& dialog, QBoxLayout* row,
                     const QString& prefix = QStringLiteral("InitImg"));

// The keyboard of a dialog. Enter and Return (main or keypad) press `confirm` wherever the
// focus is, unless the focused control has a use of its own for the key: a multi-line field,
// a field or list with an Enter action, a button (which presses itself). Escape presses
// `cancel`, or rejects the dialog when there is none. When the dialog is first shown, its
// captions get their access keys (giveAccessKeys).
void setKeyButtons(QDialog& dialog, QWidget* confirm, QWidget* cancel = nullptr);

// Gives every button caption and every label of a field in `window` an access key that no
// other caption of the window has, keeping the visible text. An unnamed label without a buddy
// takes the field beside it (or below it) in the layout; a label beside no field (a unit, a
// note) and a named label without a buddy (it shows a value) get no key.
void giveAccessKeys(QWidget& window);

// Centres the window on its screen (CenterForm); a window not shown yet is centred again
// with its final size when it first shows, unless it has been moved in between.
void centerOnScreen(QWidget& window);
// Centres a dialog on the window it belongs to (on the screen when it has none), moved as
// little as needed to lie wholly on that screen.
void centerOnParent(QWidget& dialog);

// Tab order along the given widgets.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

// Runs `action` each time `widget` gets (or loses) the keyboard focus.
void onFocusIn(QWidget* widget, std::function<void()> action);
void onFocusOut(QWidget* widget, std::function<void()> action);
// Runs `action` when Enter or Return is pressed in `widget`; the key goes no further (not to
// the widget, not to the dialog's confirm button) when `action` returns true. The widget is
// marked with the property "enterAction".
void onEnter(QWidget* widget, std::function<bool()> action);
// Ticks `option` each time `field` gets the focus.
void tickOnFocus(QWidget* field, QAbstractButton* option);
// The widgets are enabled exactly while `tick` is ticked (now and whenever it changes).
void enableWhileTicked(QAbstractButton* tick, std::initializer_list<QWidget*> widgets);
// The field selects its whole text each time it gets the focus.
void selectAllOnFocus(QLineEdit* field);

// Option buttons of which at most one is chosen, and possibly none: choosing one clears the
// others, clear() leaves all of them unchosen (a plain exclusive group cannot).
class OptionGroup final : public QObject {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent = nullptr);
    void add(QAbstractButton* option, int id);
    // The chosen option's id, -1 when none is chosen.
    int chosen() const;
    void choose(int id);
    void clear();
    QAbstractButton* option(int id) const { return group_.button(id); }

Q_SIGNALS:
    void chosenChanged(int id);

private:
    QButtonGroup group_;
};

// A sketch or picture of the program's bitmaps, by number, at its natural size or `size`.
class PictureLabel final : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(int bitmap, QWidget* parent = nullptr, QSize size = {});
    void setBitmap(int bitmap);
    int bitmap() const { return bitmap_; }

private:
    int bitmap_ = 0;
    QSize size_;
};

// Three horizontal scroll bars from 0 to 255 for red, green and blue, labelled R, G and B:
// RedScroll, GreenScroll and BluScroll, labels ColorLbl_0 to ColorLbl_2.
class RgbPanel final : public QWidget {
    Q_OBJECT
public:
    // `barChars`: the bars' minimum width in average characters.
    explicit RgbPanel(QWidget* parent = nullptr, int barChars = 28);
    QScrollBar* bar(int index) const { return bars_[index]; }
    std::array<int, 3> values() const;

Q_SIGNALS:
    // A bar's value changed (by the author or by setValue).
    void moved(int index, int value);

private:
    std::array<QScrollBar*, 3> bars_{};
};

}  // namespace DialogKit
