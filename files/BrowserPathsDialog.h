#pragma once

#include <QDialog>
#include <array>

class Platform;
class QGridLayout;
class QLineEdit;

// "Percorso Browsers usati": the paths of the three browsers. A path changes only through its
// "..." button, at the moment the file dialog closes (cancelling it empties the path); both
// image buttons just close the dialog.
class BrowserPathsDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("BrowFrm");
    // `paths` are the settings' paths; the dialog changes them in place.
    BrowserPathsDialog(std::array<QString, 3>& paths, Platform& platform,
                       QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Label, field and "..." of browser `index`; returns the last widget in tab order.
    QWidget* addPathRow(QGridLayout* grid, int index, QWidget* previous);
    void browse(int index);

    std::array<QString, 3>& paths_;
    Platform& platform_;
    std::array<QLineEdit*, 3> pathTxt_{};
};
