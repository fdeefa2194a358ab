#pragma once

#include "forms/SelectListMarkup.h"
#include "kit/ResultDialog.h"

class ImageButton;
class Platform;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

// "Liste e Caselle combinate": a SELECT element with the options entered one by one. An option
// still in the two fields on OK is added too.
class SelectListDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("ListFrm");
    SelectListDialog(Platform& platform, QWidget* parent = nullptr);
    // Opens on the fields and options of an existing list.
    void setFields(const SelectListFields& fields, const SelectListEntries& entries);

private:
    void createControls();
    void createLayout();
    void applyKind(int kind);
    void addOption();
    bool optionTyped() const;
    bool unsaved() const;
    void pick(QListWidget* list, int row);
    void confirm();

    SelectListEntries entries_;
    SelectListEntries opened_;        // the options the dialog opened on
    bool pairing_ = false;            // one list follows the other; no echo back
    QButtonGroup* TipoOpt = nullptr;  // TipoOpt_0, TipoOpt_1
    QLineEdit* ListaTxt[2] = {};
    QLabel* rowsLbl_ = nullptr;
    QLineEdit* InsTxt[2] = {};
    QLabel* valueLbl_ = nullptr;
    QLabel* valuesLbl_ = nullptr;
    QListWidget* ValueLst = nullptr;
    QListWidget* DescLst = nullptr;
    QCheckBox* NoValueChk = nullptr;
    QCheckBox* SelectedChk = nullptr;
    QLineEdit* SelectedTxt = nullptr;
    ImageButton* okButton_ = nullptr;      // initImg_1
    ImageButton* cancelButton_ = nullptr;  // initImg_3
};
