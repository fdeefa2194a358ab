#pragma once

#include "kit/ResultDialog.h"

class QLineEdit;

// "Sostituisci testo": replaces every occurrence of one text by another in the document it is
// made from; OK hands back the new document, Cancel nothing.
class ReplaceAllDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("SostFrm");
    explicit ReplaceAllDialog(QString document, QWidget* parent = nullptr);

private:
    void build();
    void replaceAndClose();

    QString document_;
    QLineEdit* TxtToFind_ = nullptr;
    QLineEdit* TxtToSost_ = nullptr;
};
