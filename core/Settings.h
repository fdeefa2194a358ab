#pragma once

#include "core/AppState.h"

#include <QString>
#include <functional>

// The settings file Editor.ini: thirteen CR LF lines in a fixed order, single-byte code page.
namespace Settings {

// Receives each failing step: the error number and its description. The caller shows it.
using ErrorSink = std::function<void(int number, const QString& description)>;

inline const QString FileName = QStringLiteral("Editor.ini");

// The folder that holds Editor.ini: the user's config folder, or the one set for tests.
QString folder();
void setFolderOverride(const QString& folder);
QString filePath();

// The thirteen values in file order.
QStringList values(const AppState& state);
void setValues(AppState& state, const QStringList& lines);
// The whole file text: each value followed by CR LF.
QString fileText(const AppState& state);
// The thirteen values a file's bytes hold (missing lines are empty), and the bytes that hold
// `values`: Windows-1252, or UTF-8 after a byte order mark when that code page cannot hold
// them. A line break inside a value is written as a blank.
QStringList parseFile(const QByteArray& bytes);
QByteArray fileBytes(const QStringList& values);

// Fills the tables from the file; a missing file means defaults and writing them at once.
void LoadSettings(AppState& state, const ErrorSink& onError);
// Writes the tables to the file, creating its folder when missing.
void SaveSettings(const AppState& state, const ErrorSink& onError);

}  // namespace Settings
