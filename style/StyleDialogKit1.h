#pragma once

#include <QString>

class ImageButton;
class QBoxLayout;
class QDialog;
class QWidget;

// What the colour, skeleton and body dialogs share: a fixed tool window without a close box,
// and the OK (InitImg_1) and Cancel (InitImg_3) picture buttons.
namespace StyleDialog {

void prepareWindow(QDialog& dialog, const QString& caption);

struct OkCancel {
    ImageButton* ok = nullptr;
    ImageButton* cancel = nullptr;
};
// Adds the two buttons at the end of `row`; Cancel is wired to reject().
OkCancel addOkCancel(QDialog& dialog, QBoxLayout* row);

// Centres the window on its screen.
void centerOnScreen(QWidget& window);

} // namespace StyleDialog
