#pragma once

#include <QString>
#include <array>

// Red, green and blue, each 0 to 255.
struct ColorComponents {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const ColorComponents&, const ColorComponents&) = default;
};

// What AnalyzeColor read from a quoted "#RRGGBB" text.
struct ColorAnalysisResult {
    QString digits;      // "RRRGGGBBB": three decimal digits per component, red first
    int unreadable = 0;  // times the caller shows AnalyzeColorMessage()
    ColorComponents components() const;
};

// Reads the first nine characters of `text` as a double quote, "#", six upper-case hexadecimal
// digits and a double quote. A text of another form reads as black with one message; each
// digit that is not 0-9 or A-F (lower case included) counts as 0 with one message.
ColorAnalysisResult AnalyzeColor(const QString& text);

// "Il campo selezionato non" + line break + "può essere analizzato!"
QString AnalyzeColorMessage();

// A scroll bar value as two upper-case hexadecimal digits ("00" to "FF").
QString Scrolling(int value);

// The colour text of three components: a double quote, "#RRGGBB", a double quote.
QString ColorText(const ColorComponents& components);

// The sixteen predefined swatches, four rows of four, as colour texts.
const std::array<QString, 16>& SwatchColors();

// The hexadecimal texts of the three colour bars while a colour dialog is open. Each is ""
// until its bar first really moves; after a move the ones still "" read "00".
class ComponentTexts {
public:
    // Bar 0 red, 1 green, 2 blue moved to `value`; returns "#RRGGBB" (no quotes).
    QString moved(int bar, int value);
    const QString& text(int bar) const { return texts_[bar]; }

private:
    std::array<QString, 3> texts_;
};
