#pragma once

#include <QDialog>

class QLineEdit;
struct AppState;

// "Sostituisci testo": replaces every occurrence of one text by another in PendingText, which
// holds the whole document while the dialog is open. Cancel leaves it as it was.
class ReplaceAllDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("SostFrm");
    explicit ReplaceAllDialog(AppState& state, QWidget* parent = nullptr);

private:
    void build();
    void replaceAndClose();

    AppState& state_;
    QLineEdit* TxtToFind_ = nullptr;
    QLineEdit* TxtToSost_ = nullptr;
};
