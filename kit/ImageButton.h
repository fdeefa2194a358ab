#pragma once

#include <QPixmap>
#include <QWidget>

// The two-picture push button of every toolbar and dialog: a raised picture in front, the
// pressed one brought forward while the mouse button is held. A release acts only while the
// pointer is inside the button; the keyboard (Space, Enter) and code always act.
class ImageButton final : public QWidget {
    Q_OBJECT
public:
    // `pressedBitmap` is the lower number of the pair, `raisedBitmap` the next one.
    ImageButton(int pressedBitmap, int raisedBitmap, QSize size, QWidget* parent = nullptr);

    // The one flag shared by every image button of every window: whether the pointer was
    // inside the button at the last pointer move over an image button.
    static bool PointerInside;
    // The pointer is inside when 0 < x <= width and 0 <= y <= height (pixels of the button).
    static bool HitTest(QPoint pos, QSize size);

    bool isPressedLook() const { return pressedInFront_; }
    void setBitmaps(int pressedBitmap, int raisedBitmap);
    void setImageSize(QSize size);
    int raisedBitmap() const { return raisedBitmap_; }
    QSize sizeHint() const override { return size_; }

    // Runs the action as a keyboard or menu path would.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reloadPictures();
    // The picture in front, drawn on first use and again when the screen's scale changes.
    const QPixmap& picture(bool pressed);
    void hitTest(QPoint pos);

    int pressedBitmap_;
    int raisedBitmap_;
    QSize size_;
    QPixmap pressed_;  // null until needed
    QPixmap raised_;
    bool pressedInFront_ = false;
};
