#pragma once

#include "core/DocumentEncoding.h"

#include <QString>
#include <QStringList>
#include <array>

// Every program-wide value of the editor. MainWindow owns the one instance and hands a reference
// to each dialog it opens.
struct AppState {
    // Main window
    QString CurrentFileName;
    bool ModifiedFlag = false;
    QString AppPath;
    int TwipsPerPixelX = 0;
    int TwipsPerPixelY = 0;
    int EditorLeftGap = 2;
    std::array<QString, 5> PriceIconPaths;

    // Settings tables; index 0 of the 1-based tables is unused.
    std::array<QString, 3> BrowserPaths;
    std::array<QString, 5> DocInitDefaults;
    std::array<QString, 7> OptionFlags;
    // Editor.ini was there at start-up but could not be read: the defaults are in use, and the
    // file is never written over, so what it holds is not lost.
    bool SettingsUnread = false;
    bool isOptionOn(int index) const { return OptionFlags[index] == QStringLiteral("SI"); }
    void setOption(int index, bool on)
    {
        OptionFlags[index] = on ? QStringLiteral("SI") : QStringLiteral("NO");
    }

    // Status bar and fonts
    QString KeyIndicatorText;
    QStringList TrueTypeFontNames;

    // Style, colours and fonts
    QString PresetColor;
    QStringList WebFonts;

    // Element dialogs and site generators
    QStringList AnchorNames;
    std::array<QString, 10> MunicipalityData;
    QString UserName;

    // Document file: how it was read, so it is written back the same way
    DocumentEncoding Encoding;
};

// Option flag indices of OptionFlags.
namespace Option {
constexpr int HtmlToolbar = 1;
constexpr int EditorToolbar = 2;
constexpr int FormToolbar = 3;
constexpr int StatusBar = 4;
constexpr int AccentConversion = 5;
constexpr int SaveOnExit = 6;
}  // namespace Option
