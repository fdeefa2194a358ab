#pragma once

#include <QFileDevice>
#include <QString>

// Error numbers and Italian descriptions of the classic run-time file errors, which the
// program's messages show ("Errore Parametri: 75 Errore di accesso al percorso/file").
namespace ErrorCodes {
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int DiskFull = 61;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;

QString description(int number);
// The error number that best describes a failed file operation on `path`.
int fromFile(const QFileDevice& file);
}  // namespace ErrorCodes
