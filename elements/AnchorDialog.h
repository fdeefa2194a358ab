#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
struct AppState;

// "Ancore su documento": an empty named anchor at the caret; lists, sorted, the anchor names
// the document (PendingText) already holds.
class AnchorDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("AncoreFrm");
    explicit AnchorDialog(AppState& state, QWidget* parent = nullptr);
    // Opens on the name of an existing anchor.
    void setName(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void confirm();

    AppState& state_;
    QLineEdit* AncoraTxt_ = nullptr;
    QListWidget* AncoreLst_ = nullptr;
};
