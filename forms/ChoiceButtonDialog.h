#pragma once

#include "forms/FormMarkup.h"
#include "kit/ResultDialog.h"

class ImageButton;
class QCheckBox;
class QLineEdit;

// "Pulsante di opzione..." and "Casella di controllo...": an option button or a check box of a
// form, with the text written after it.
class ChoiceButtonDialog final : public ResultDialog {
    Q_OBJECT
public:
    // Object names by kind, the names tests and the menu table find the window by.
    static inline const QString RadioObjectName = QStringLiteral("OptionBtnFrm");
    static inline const QString CheckObjectName = QStringLiteral("CheckBtnFrm");
    ChoiceButtonDialog(ChoiceKind kind, QWidget* parent = nullptr);
    // Opens on the fields of an existing option or check button of the same kind.
    void setFields(const ChoiceButtonFields& fields);

private:
    void createLayout();
    void confirm();

    ChoiceKind kind_;
    QLineEdit* ControlTxt[3] = {};  // name, value, text shown
    QCheckBox* CheckedChk = nullptr;
    QCheckBox* InsFormChk = nullptr;
    ImageButton* okButton_ = nullptr;      // InitImg_1
    ImageButton* cancelButton_ = nullptr;  // InitImg_3
};
