#pragma once

#include "elements/FramesetLines.h"
#include "kit/ResultDialog.h"

#include <array>

class Platform;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedLayout;

// "Crea Frameset...": a small line editor for group and frame lines, with an edit box over
// the list for changing a line in place; OK hands the lines back.
class FramesetDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("FrameFrm");
    FramesetDialog(Platform& platform, QWidget* parent = nullptr);
    // Opens on the lines of an existing frameset.
    void setLines(const QStringList& lines);

private:
    void createControls();
    QGroupBox* kindFrame();
    QGroupBox* groupFrame();
    QGroupBox* sizeFrame();
    QGroupBox* bordersFrame();
    QGroupBox* frameFrame();
    QLayout* listArea();
    void createLayout();
    void connectControls();
    void applyKind();
    void resetFields();
    void showList();
    void showEditing();
    void warn(FrameWarning warning);
    void insertLine();
    void indentLine();
    void editLine();
    void closeSet();
    void removeLine();
    void chooseDocument();
    void confirm();

    Platform& platform_;
    FramesetLines lines_;
    QStringList opened_;  // the lines the dialog opened on

    std::array<QRadioButton*, 2> FrameOpt{};
    std::array<QRadioButton*, 2> TipoOpt{};
    std::array<QLineEdit*, 2> SizeTxt{};
    std::array<QLineEdit*, 3> BordiTxt{};
    std::array<QLineEdit*, 4> FrameTxt{};
    QPushButton* DocCmd = nullptr;
    QComboBox* ScrollCmb = nullptr;
    QCheckBox* FullPathChk = nullptr;
    QCheckBox* ResizeChk = nullptr;
    QCheckBox* LcaseChk = nullptr;
    std::array<QPushButton*, 5> InsCmd{};
    QListWidget* FrameLst = nullptr;
    QPlainTextEdit* EditaTxt = nullptr;
    QStackedLayout* listStack_ = nullptr;
    std::array<QGroupBox*, 3> groupFrames_{};  // enabled while the kind is group
    QGroupBox* frameFrame_ = nullptr;          // enabled while the kind is frame
};
