#pragma once

#include "kit/ResultDialog.h"

class ImageButton;
struct FormTagFields;
class QComboBox;
class QLineEdit;

// "Formulario": an empty FORM element with a name, a method and an action.
class FormDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("FormFrm");
    explicit FormDialog(QWidget* parent = nullptr);
    // Opens on the fields of an existing FORM tag.
    void setFields(const FormTagFields& fields);

private:
    void createLayout();
    void confirm();

    QLineEdit* FormTxt = nullptr;
    QComboBox* MetodiCmb = nullptr;
    QLineEdit* AzioneTxt = nullptr;
    ImageButton* okButton_ = nullptr;      // initImg_1
    ImageButton* cancelButton_ = nullptr;  // initImg_3
};
