#pragma once

#include "kit/ResultDialog.h"

#include <QString>

struct FontTagFields;

class ImageButton;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
struct AppState;

// "Fonts per il Web...": wraps the selection in a FONT element with a font list, a size and
// the preset colour, and keeps the typed font list in WebFonts.
class FontTagDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("FontFrm");
    FontTagDialog(AppState& state, QString selection, QWidget* parent = nullptr);
    // Opens on the fields of an existing FONT tag.
    void setFields(const FontTagFields& fields);

private:
    void createControls();
    void createLayout();
    void connectControls();
    void showSize(int value);
    void confirm();

    AppState& state_;
    QString selection_;
    QString offered_;  // the font list as shown at opening

    QLineEdit* FontsTxt = nullptr;
    QLineEdit* SizeTxt = nullptr;
    QScrollBar* SizeHscroll = nullptr;
    QCheckBox* SommaSizeChk = nullptr;
    QLineEdit* ColorTxt = nullptr;
    QPushButton* ColorCmd = nullptr;
    ImageButton* okButton_ = nullptr;      // cmdImg_1
    ImageButton* cancelButton_ = nullptr;  // cmdImg_3
};
