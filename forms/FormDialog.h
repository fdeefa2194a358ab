#pragma once

#include <QDialog>

class ImageButton;
struct FormTagFields;
class QComboBox;
class QLineEdit;
struct AppState;

// "Formulario": an empty FORM element with a name, a method and an action.
class FormDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("FormFrm");
    explicit FormDialog(AppState& state, QWidget* parent = nullptr);
    // Opens on the fields of an existing FORM tag.
    void setFields(const FormTagFields& fields);

private:
    void createLayout();
    void confirm();

    AppState& state_;
    QLineEdit* FormTxt = nullptr;
    QComboBox* MetodiCmb = nullptr;
    QLineEdit* AzioneTxt = nullptr;
    ImageButton* okButton_ = nullptr;      // initImg_1
    ImageButton* cancelButton_ = nullptr;  // initImg_3
};
