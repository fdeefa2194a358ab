#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <utility>

// A dialog that builds a text and hands it back: resultText() holds it once the dialog was
// accepted with one, and is empty otherwise (Cancel, or OK with nothing to hand back). The
// dialog gets its input (the selection, the document) from whoever makes it.
class ResultDialog : public QDialog {
public:
    using QDialog::QDialog;
    const std::optional<QString>& resultText() const { return resultText_; }

protected:
    void setResultText(QString text) { resultText_ = std::move(text); }

private:
    std::optional<QString> resultText_;
};
