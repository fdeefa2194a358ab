#pragma once

#include "style/BodyMarkup.h"

#include <QDialog>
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
struct AppState;

// "Corpo Pagina...": the page, text, link and visited-link colours and the background image
// of the document's BODY tag. It reads the colours from PendingText when it opens; OK leaves
// the rewritten document in PendingText (the caller shows it). Double-clicking a swatch widens
// the dialog with the colour editing panel.
class BodyDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("BodyFrm");
    BodyDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);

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

    AppState& state_;
    Platform& platform_;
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
