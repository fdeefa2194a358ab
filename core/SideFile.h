#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// The small files beside the settings that several programs of ours write (lists, options):
// each write reads the file again and makes its change on top, under a lock that the other
// programs take as well, and replaces the file whole, so that no program's change is lost and
// no reader ever sees half a file.
namespace SideFile {

// How long a program waits for the others to let the lock go; then it gives up writing, so
// that one program stuck while holding it cannot stop the others. (A program that dies lets
// it go at once.)
constexpr int WaitMs = 5000;
// A side file is small: a larger one is not ours to read whole, nor to write over.
constexpr qint64 MostBytes = 4 * 1024 * 1024;

// The bytes of the file at `path`: empty when it is missing, nothing when it exists but cannot
// be read whole.
std::optional<QByteArray> Read(const QString& path);

// Hands the file's bytes as they are now to `change`, and writes what it returns in place of
// the file (creating its folder), atomically. Nothing is written when `change` returns the
// bytes unchanged, nor over a file that cannot be read. False when nothing could be written;
// the file is then as it was.
bool Update(const QString& path, const std::function<QByteArray(const QByteArray&)>& change);

}  // namespace SideFile
