#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The program's command line: options, the documents to open and the line for the caret.
namespace CommandLine {

// A document named on the command line.
struct File {
    QString path;  // as given, without the ":LINE" that followed it
    int line = 0;  // the caret's line, counted from 1; 0 when none was given

    bool operator==(const File&) const = default;
};

struct Request {
    enum class Action { Open, ShowHelp, ShowVersion, Error };
    Action action = Action::Open;
    QList<File> files;  // Open: in the order given; the first opens in this window
    QString error;      // Error: what was wrong, in Italian
};

// Reads the arguments (without the program name). `exists` says whether a file of that name
// exists; it decides between a name that ends in ":digits" and FILE:LINE, and whether several
// words are one name with blanks that were not quoted. "--" ends the options.
Request Parse(const QStringList& arguments, const std::function<bool(const QString&)>& exists);

// What --help prints.
QString HelpText();
// What --version prints: the program's name and version.
QString VersionText();
// The program's version, "1.0.119".
QString Version();

// The arguments that open `file` in another process of the program. The path goes after "--",
// so a name beginning with "-" stays a name.
QStringList ArgumentsFor(const File& file);

}  // namespace CommandLine
