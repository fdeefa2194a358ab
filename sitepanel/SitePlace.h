#pragma once

#include <QByteArray>
#include <QString>

// What the site panel remembers between runs, in a small file of its own beside Editor.ini
// ("EditorSito.ini"), one "Chiave=valore" line each: whether it is shown, the folder the author
// picked (none: the panel follows the open page) and its width. Each change is written on top of
// what the file holds then, so that two running programs lose nothing of each other's.
namespace SitePlace {

inline const QString FileName = QStringLiteral("EditorSito.ini");
inline const QString ShownKey = QStringLiteral("Mostra");
inline const QString FolderKey = QStringLiteral("Cartella");
inline const QString WidthKey = QStringLiteral("Larghezza");

struct Values {
    bool shown = false;
    QString folder;  // "" until the author picks one
    int width = 0;   // 0: none remembered
};

// The values the file's bytes hold; lines not understood are left out.
Values parse(const QByteArray& bytes);
// `bytes` with the line of `key` holding `value` (added at the end when missing); every other
// line as it was.
QByteArray withValue(const QByteArray& bytes, const QString& key, const QString& value);

QString filePath();
// The file's values now; the defaults when it is missing or unreadable.
Values load();
// Writes one value; false when the file could not be written.
bool save(const QString& key, const QString& value);

}  // namespace SitePlace
