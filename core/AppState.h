#pragma once

#include "core/Settings.h"

#include <QString>
#include <QStringList>
#include <array>

// Every program-wide value of the editor. MainWindow owns the one instance and hands a reference
// to each dialog it opens.
struct AppState {
    // Main window
    QString AppPath;
    int TwipsPerPixelX = 0;
    int TwipsPerPixelY = 0;
    int EditorLeftGap = 2;

    // The values of the settings file.
    EditorSettings settings;

    // Status bar and fonts
    QStringList TrueTypeFontNames;

    // Style, colours and fonts
    QString PresetColor;
    QStringList WebFonts;
};
