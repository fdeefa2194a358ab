#pragma once

#include "elements/TableMarkup.h"
#include "kit/ResultDialog.h"

#include <array>

class Platform;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AppState;

// "Gestione tabella": the skeleton of a table (rows of placeholder cells, caption, borders,
// size and background), handed back.
class TableDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("TabeFrm");
    TableDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);
    // Opens on the fields of an existing table or cell.
    void setFields(const TableFields& fields);
    // Only the fields that apply to `part` stay enabled (a cell has no borders of its own);
    // `counts`: whether the rows and columns of an existing table can be changed.
    void limitTo(TablePart part, bool counts = true);

private:
    void createControls();
    QGroupBox* countsFrame();
    QGroupBox* alignFrame(const QString& title, QButtonGroup* group,
                          const std::array<QRadioButton*, 4>& options);
    QGroupBox* captionFrame();
    QGroupBox* backgroundFrame();
    QGroupBox* bordersFrame();
    void createLayout();
    void connectControls();
    void chooseImage();
    TableFields fields() const;
    void confirm();

    AppState& state_;
    Platform& platform_;

    std::array<QLineEdit*, 2> RigheColTxt{};
    std::array<QRadioButton*, 4> AlignOpt{};
    std::array<QRadioButton*, 4> VAlignOpt{};
    QButtonGroup* alignGroup_ = nullptr;
    QButtonGroup* vAlignGroup_ = nullptr;
    QCheckBox* WidthChk = nullptr;
    QLineEdit* PixelTxt = nullptr;
    QCheckBox* CaptionChk = nullptr;
    std::array<QRadioButton*, 2> CaptionOpt{};  // 0 "Sotto", 1 "Sopra"
    QLineEdit* CaptionTxt = nullptr;
    std::array<QCheckBox*, 3> BackChk{};
    std::array<QLineEdit*, 2> BackTxt{};
    QPushButton* BackCmd = nullptr;
    QCheckBox* BordiChk = nullptr;
    std::array<QLineEdit*, 5> BordoTxt{};
    std::array<QCheckBox*, 2> AmpiezzaChk{};
    std::array<QComboBox*, 2> WidthCmb{};
    // The frames, enabled or not as a whole by limitTo().
    QGroupBox* countsFra_ = nullptr;
    QGroupBox* captionFra_ = nullptr;
    std::array<QGroupBox*, 2> alignFra_{};
    QGroupBox* bordersFra_ = nullptr;
    QGroupBox* backgroundFra_ = nullptr;
};
