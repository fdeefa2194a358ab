#pragma once

#include <QString>

// The program's title, as message boxes and the status bar show it.
inline const QString ProgramTitle = QStringLiteral("Zenfo!HTML Editor");
