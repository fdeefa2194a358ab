#pragma once

#include "core/Settings.h"

#include <QString>
#include <QStringList>
#include <array>

// The values several rooms share. MainWindow owns the one instance and hands it to the rooms
// through the workbench; what one room alone uses lives in that room, the open page in its
// Document, the window's own measures in the main window.
struct AppState {
    // The values of the settings file.
    EditorSettings settings;

    // Status bar and fonts
    QStringList TrueTypeFontNames;

    // Style, colours and fonts
    QString PresetColor;
    QStringList WebFonts;
};
