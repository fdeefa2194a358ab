/*
 * Turns the program's arguments into a request: help, version, an error text, or the documents to
 * open with their caret lines. Parse lets QCommandLineParser recognise the two options and "--",
 * then hands the remaining words to filesOf, which reads "+LINE" prefixes and "FILE:LINE" suffixes
 * and asks the caller's exists function to settle ambiguous names. HelpText lays out the same
 * option texts the parser uses, and ArgumentsFor writes a File back as words that Parse reads
 * again.
 */
#include "app/CommandLine.h"

#include "core/FileNames.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace CommandLine {
namespace {

const QString ProgramName = QStringLiteral("zenfo-editor");

// The names and description of one option, shared by the parser and the help text so both show the
// same words.
struct OptionText {
    QStringList names;
    QString description;
};

const OptionText HelpOption{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Mostra questo aiuto ed esce.")};
const OptionText VersionOption{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Mostra la versione del programma ed esce.")};

// "-h, --help"
QString shownNames(const OptionText& option)
{
    QStringList shown;
    for (const QString& name : option.names)
        shown << (name.size() == 1 ? u'-' + name : QStringLiteral("--") + name);
    return shown.join(QStringLiteral(", "));
}

// The first argument before "--" that is no option of ours ("-hv" is two of them).
QString firstUnknownOption(const QStringList& arguments)
{
    static const QRegularExpression known(QStringLiteral("^(-[hv]+|--help|--version)$"));
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("--"))
            break;
        if (argument.size() > 1 && argument.startsWith(u'-') && !known.match(argument).hasMatch())
            return argument;
    }
    return {};
}

// "123" as a line number; a number too large for an int is the last line there can be.
int lineNumber(const QString& digits)
{
    bool ok = false;
    const int line = digits.toInt(&ok);
    return ok ? std::max(line, 1) : std::numeric_limits<int>::max();
}

// One pair of double quotes around a name goes, as it always did for the whole line.
QString withoutQuotes(const QString& argument)
{
    return FileNames::CommandLinePath({argument});
}

QList<File> filesOf(const QStringList& words, const std::function<bool(const QString&)>& exists)
{
    static const QRegularExpression plusLine(QStringLiteral("^\\+(\\d+)$"));
    static const QRegularExpression fileLine(QStringLiteral("^(.+):(\\d+)$"));
    // Several words that together name an existing file are one name typed without quotes.
    if (words.size() > 1 && exists(FileNames::CommandLinePath(words)))
        return {File{FileNames::CommandLinePath(words), 0}};
    QList<File> files;
    // A "+LINE" applies only to the next file word; of two in a row the last wins, and one with no
    // file after it is dropped.
    int pendingLine = 0;
    for (const QString& word : words) {
        if (word.isEmpty())
            continue;
        if (const auto m = plusLine.match(word); m.hasMatch()) {
            pendingLine = lineNumber(m.captured(1));
            continue;
        }
        File file{withoutQuotes(word), pendingLine};
        pendingLine = 0;
        // A file really named "pagina.htm:12" is opened as that name.
        if (!exists(file.path)) {
            if (const auto m = fileLine.match(file.path); m.hasMatch()) {
                file.path = m.captured(1);
                // A ":LINE" suffix overrides any "+LINE" given before the word.
                file.line = lineNumber(m.captured(2));
            }
        }
        files.append(file);
    }
    return files;
}

}  // namespace

Request Parse(const QStringList& arguments, const std::function<bool(const QString&)>& exists)
{
    QCommandLineParser parser;
    const QCommandLineOption help(HelpOption.names, HelpOption.description);
    const QCommandLineOption version(VersionOption.names, VersionOption.description);
    parser.addOption(help);
    parser.addOption(version);
    Request request;
    // QCommandLineParser takes the first entry as the program's name, so one is put in front of
    // the real arguments.
    if (!parser.parse(QStringList{ProgramName} + arguments)) {
        request.action = Request::Action::Error;
        const QString unknown = firstUnknownOption(arguments);
        request.error = unknown.isEmpty() ? QStringLiteral("Riga di comando non valida.")
                                          : QStringLiteral("Opzione sconosciuta: %1").arg(unknown);
        return request;
    }
    // Help is checked before version, so "-hv" shows the help.
    if (parser.isSet(help)) {
        request.action = Request::Action::ShowHelp;
        return request;
    }
    if (parser.isSet(version)) {
        request.action = Request::Action::ShowVersion;
        return request;
    }
    // Words after "--" are positional too, so names beginning with "-" reach filesOf.
    request.files = filesOf(parser.positionalArguments(), exists);
    return request;
}

QString HelpText()
{
    const QString options[][2] = {
        {shownNames(HelpOption), HelpOption.description},
        {shownNames(VersionOption), VersionOption.description},
    };
    const QString arguments[][2] = {
        {QStringLiteral("FILE"),
         QStringLiteral("Il documento da aprire. Con più documenti ognuno si apre in una finestra "
                        "sua.")},
        {QStringLiteral("+RIGA FILE"), QStringLiteral("Apre FILE con il cursore sulla riga RIGA.")},
        {QStringLiteral("FILE:RIGA"),
         QStringLiteral("Come +RIGA FILE. Un file che esiste con questo nome completo si apre con "
                        "il suo nome.")},
        {QStringLiteral("--"),
         QStringLiteral("Quel che segue sono nomi di file, anche se cominciano con \"-\".")},
    };
    // The names in a column, the descriptions beside them wrapped within 80 columns.
    const auto column = [](const QString(&row)[2]) {
        // Two spaces, the name left-justified and padded to 14, and two more spaces give the 18
        // columns where descriptions start.
        constexpr int Indent = 18;
        QString out = QStringLiteral("  %1  ").arg(row[0], -14);
        int used = Indent;
        for (const QString& word : row[1].split(u' ')) {
            // A word moves to a new line when it would pass column 79; the first word on a line is
            // always written, however long. Example: with used at 70, a 9-letter word needs 70 + 1
            // + 9 = 80 and wraps.
            if (used > Indent && used + 1 + word.size() > 79) {
                out += u'\n' + QString(Indent, u' ');
                used = Indent;
            } else if (used > Indent) {
                out += u' ';
                ++used;
            }
            out += word;
            used += int(word.size());
        }
        return out + u'\n';
    };
    QString text = QStringLiteral("Utilizzo: %1 [opzioni] [+RIGA] [FILE[:RIGA]]...\n"
                                  "Editor HTML a livello di sorgente.\n\nOpzioni:\n")
                       .arg(ProgramName);
    for (const auto& row : options)
        text += column(row);
    text += QStringLiteral("\nArgomenti:\n");
    for (const auto& row : arguments)
        text += column(row);
    return text;
}

QString Version()
{
    // ZENFO_VERSION is a string macro that has to be defined when this file is compiled.
    return QStringLiteral(ZENFO_VERSION);
}

QString VersionText()
{
    return ProgramName + u' ' + Version() + u'\n';
}

QStringList ArgumentsFor(const File& file)
{
    QStringList arguments;
    if (file.line > 0)
        arguments << u'+' + QString::number(file.line);
    arguments << QStringLiteral("--") << file.path;
    return arguments;
}

}  // namespace CommandLine
