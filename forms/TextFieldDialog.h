#pragma once

#include "kit/ResultDialog.h"

class ImageButton;
struct TextFieldFields;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Campi testo...": a text box, text area, password box or hidden field of a form.
class TextFieldDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("FormTxtFrm");
    explicit TextFieldDialog(QWidget* parent = nullptr);
    // Opens on the fields of an existing text field.
    void setFields(const TextFieldFields& fields);

private:
    void createLayout();
    void applyKind(int kind);
    void applyEvent();
    void confirm();

    QButtonGroup* TipoOpt = nullptr;  // TipoOpt_0 to TipoOpt_3
    QLabel* DescLbl[4] = {};
    QLineEdit* ControlTxt[4] = {};
    QComboBox* EventiCmb = nullptr;
    QLineEdit* EventoTxt = nullptr;
    QCheckBox* InsFormChk = nullptr;
    ImageButton* okButton_ = nullptr;      // InitImg_1
    ImageButton* cancelButton_ = nullptr;  // InitImg_3
};
