#pragma once

#include "kit/ResultDialog.h"

class ImageButton;
struct CommandButtonFields;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

// "Pulsante di comando...": a push button (plain, e-mail, submit or reset) of a form.
class CommandButtonDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("FormBtnFrm");
    explicit CommandButtonDialog(QWidget* parent = nullptr);
    // Opens on the fields of an existing button.
    void setFields(const CommandButtonFields& fields);

private:
    void createLayout();
    void applyKind(int kind);
    void confirm();

    QButtonGroup* TipoOpt = nullptr;  // TipoOpt_0 to TipoOpt_3
    QLabel* DescLbl[3] = {};
    QLineEdit* ControlTxt[3] = {};
    QCheckBox* InsFormChk = nullptr;
    ImageButton* okButton_ = nullptr;      // InitImg_1
    ImageButton* cancelButton_ = nullptr;  // InitImg_3
};
