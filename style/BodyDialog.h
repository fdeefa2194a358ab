#pragma once

#include "style/BodyMarkup.h"
#include "kit/ResultDialog.h"

#include <array>

class ColorSwatch;
class Platform;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// "Corpo Pagina...": the page, text, link and visited-link colours and the background image
// of the BODY tag of the document it is made from, whose colours it shows; OK hands back the
// rewritten document (the caller shows it). Double-clicking a swatch widens
// the dialog with the colour editing panel.
class BodyDialog final : public ResultDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("BodyFrm");
    BodyDialog(Platform& platform, QString document, QWidget* parent = nullptr);

    BodyFields fields() const;
    bool isWide() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QWidget* buildColors();
    QWidget* buildPreview();
    QWidget* buildImage();
    QWidget* buildPanel();
    void readColors();
    void paintPreview();
    void paintPreviewPart(int index);
    void editColor(int index);
    void barMoved(int bar);
    void assignColor();
    void closePanel();
    void setWide(bool wide);
    void chooseImage();
    void confirm();

    Platform& platform_;
    QString document_;
    std::array<ColorSwatch*, BodyColor::Count> BackPct_{};
    std::array<QCheckBox*, BodyColor::Count> checks_{};  // BackChk, TextChk, LinkChk, VLinkChk
    std::array<QLabel*, 3> previewLabels_{};             // TxtColLbl, lnkColTxt, VlinkColTxt
    QWidget* BkColPct_ = nullptr;
    QLineEdit* BackgroundLbl_ = nullptr;
    QCheckBox* FullPathChk_ = nullptr;
    QCheckBox* LcaseChk_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    std::array<QScrollBar*, 3> bars_{};  // RedScroll, GreenScroll, BluScroll
    QLabel* ExaColLbl_ = nullptr;
    QPushButton* AssegnaColore_ = nullptr;

    std::array<BodyColorValue, BodyColor::Count> colors_;
    int editing_ = 0;
    ComponentTexts panelTexts_;
};
