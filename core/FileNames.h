#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One entry of a file dialog's type list: ("Documenti *.HTM", "*.htm").
struct FileFilter {
    QString description;
    QString pattern;
};
using FileFilters = QList<FileFilter>;

// What ChooseFile returns: the full path or the file name alone.
enum class ResultForm { FullPath = 1, NameAlone = 5 };

namespace FileNames {
// The open dialog's list: .htm, .html, text, everything.
FileFilters OpenFilters();
// The save dialog's list: .html, .htm, text, everything (the second is preselected).
FileFilters SaveFilters();
// The list in the file dialog's own form, "Documenti *.HTM (*.htm)"; "*.*" matches every name.
QStringList DialogFilters(const FileFilters& filters);
// The suffix a dialog adds to a typed name without one: "*.htm" gives "htm"; "", "*" and
// "*.*" give "".
QString DefaultSuffix(const QString& defaultExtension);
// `path` in the result form asked for.
QString InResultForm(const QString& path, ResultForm form);
// The document named on the command line: the arguments joined by single blanks, without
// one pair of surrounding double quotes.
QString CommandLinePath(const QStringList& arguments);

// The path of the file `path` seen from the folder of the page `pageFile`, with "/" between
// folders: Foto.GIF beside the page, img/Foto.GIF below it, ../img/Foto.GIF beside its folder.
// Without a page (an untitled one), or when the two lie under different roots (drives,
// servers), the full path as it is. "\" and "/" both separate folders; names are compared
// exactly.
QString PathFromPage(const QString& path, const QString& pageFile);

QString OpenErrorText(const QString& path);
QString SaveErrorText(const QString& path);
QString ReplaceQuestion(const QString& path);
}  // namespace FileNames
