#pragma once

#include "core/ColorAnalysis.h"

#include <QDialog>
#include <array>

class ColorSwatch;
class Platform;
class QLabel;
class QScrollBar;
struct AppState;

// "Seleziona colori...": sixteen swatches and three bars; OK stores the colour shown in
// HexColLbl in PresetColor. Opening reads PresetColor with AnalyzeColor and shows its message
// through the platform once for each unreadable part.
class ColorPickerDialog final : public QDialog {
    Q_OBJECT
public:
    // The object name tests and the menu table find the window by.
    static inline const QString ObjectName = QStringLiteral("ColorsFrm");
    ColorPickerDialog(AppState& state, Platform& platform, QWidget* parent = nullptr);

    QString hexColor() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    QWidget* buildSwatches();
    QWidget* buildBars();
    QWidget* buildChosen();
    void barMoved(int bar);
    void swatchClicked(int index);
    void setBars(const ColorComponents& components);
    void paintPreview();
    void showHex(const QString& text);

    AppState& state_;
    std::array<ColorSwatch*, 16> ColorPct_{};
    std::array<QScrollBar*, 3> bars_{};  // RedScroll, GreenScroll, BluScroll
    ColorSwatch* ColorePct_ = nullptr;
    QLabel* HexColLbl_ = nullptr;
    QString hex_;  // the whole text; the label shows what fits of it
    ComponentTexts components_;
};

// Shows AnalyzeColorMessage() once for each unreadable part of `text` and returns the reading.
ColorAnalysisResult AnalyzeColorWithMessages(const QString& text, Platform& platform,
                                             QWidget* parent);
