#pragma once

#include "kit/ResultDialog.h"

#include <functional>

class QLineEdit;
class QListWidget;
class QsciScintilla;

// The anchor names of the document in `editor`, read afresh at each call.
std::function<QStringList()> DocumentAnchorNames(const QsciScintilla* editor);

// "Ancore su documento": an empty named anchor at the caret; lists, sorted, the anchor names
// the document already holds.
class AnchorDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("AncoreFrm");
    AnchorDialog(const QStringList& anchorNames, QWidget* parent = nullptr);
    // Opens on the name of an existing anchor.
    void setName(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void confirm();

    QLineEdit* AncoraTxt_ = nullptr;
    QListWidget* AncoreLst_ = nullptr;
};
