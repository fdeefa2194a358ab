#pragma once

#include "elements/RuleMarkup.h"
#include "kit/ResultDialog.h"

#include <array>

class Platform;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class RulePreview;
struct AppState;

// "Linea Orizzontale": an HR tag with alignment, thickness, width and colour, and a preview
// of the rule, shaded or flat.
class RuleDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("HRFrm");
    RuleDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);
    // Opens on the fields of an existing rule.
    void setFields(const RuleFields& fields);

private:
    void createControls();
    void createLayout();
    void connectControls();
    void startFresh();
    void takePresetColor();
    void showRule();
    RuleAlign alignment() const;
    void confirm();

    AppState& state_;
    Platform& platform_;

    std::array<QLineEdit*, 3> HRTxt{};
    QScrollBar* SpesHScroll = nullptr;
    QScrollBar* AmpHscroll = nullptr;
    RulePreview* HRPct = nullptr;
    QCheckBox* TreDChk = nullptr;
    QPushButton* ColoreCmd = nullptr;
    std::array<QRadioButton*, 3> AlignOpt{};
};
