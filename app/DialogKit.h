#pragma once

#include <QString>
#include <QSize>
#include <initializer_list>

class ImageButton;
class QBoxLayout;
class QDialog;
class QWidget;

// What every modal dialog shares: a fixed window without a close box, the picture buttons
// with their tooltips, centring and the tab order.
namespace DialogKit {

void prepareWindow(QDialog& dialog, const QString& caption);

// A picture button of a dialog: bitmaps `pressedBitmap` and the next one, tooltip string
// `tooltip`, object name `objectName` ("InitImg_1").
ImageButton* makeButton(QWidget* parent, const QString& objectName, int pressedBitmap,
                        int tooltip, QSize size = QSize(25, 25));

struct OkCancel {
    ImageButton* ok = nullptr;
    ImageButton* cancel = nullptr;
};
// Adds OK (`prefix`_1) and Cancel (`prefix`_3) at the end of `row`; Cancel is wired to reject().
OkCancel addOkCancel(QDialog& dialog, QBoxLayout* row, const QString& prefix = QStringLiteral("InitImg"));

// Centres the window on its screen (CenterForm).
void centerOnScreen(QWidget& window);

// Tab order along the given widgets.
void chainTabOrder(std::initializer_list<QWidget*> widgets);

} // namespace DialogKit
