/*
 * Checks the command-line parser against a table of argument lists, each with the action, the
 * files with their line numbers and the error text it must give. It then checks that the arguments
 * built for another process parse back to the same file, and that the help and version texts keep
 * their wording, their width and the about box's version. Parse learns which paths exist only
 * through the predicate it is given, so each test decides that on its own.
 */
#include "app/CommandLine.h"
#include "help/AboutInfo.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Request::Action;
using File = CommandLine::File;

// The files that exist for these cases.
const QSet<QString> Existing{QStringLiteral("a.htm"), QStringLiteral("nome:12"),
                             QStringLiteral("/tmp/la mia pagina.htm"), QStringLiteral("-x.htm")};

// Reports a path as existing only when it is in Existing. That decides whether "nome:12" stays one
// name and whether blank-separated pieces join into one path, with no file touched.
CommandLine::Request parse(const QStringList& arguments)
{
    return CommandLine::Parse(arguments, [](const QString& p) { return Existing.contains(p); });
}

TEST(CommandLine, Parse)
{
    // One row per case: the arguments, the action expected, the files as path and line (0 means no
    // line given) and the error text, where "" means no error.
    const struct {
        QStringList arguments;
        Action action;
        QList<File> files;
        const char* error;
    } cases[] = {
        {{}, Action::Open, {}, ""},
        {{"a.htm"}, Action::Open, {{"a.htm", 0}}, ""},
        {{"a.htm", "b.htm", "c.htm"}, Action::Open, {{"a.htm", 0}, {"b.htm", 0}, {"c.htm", 0}}, ""},
        // +LINE goes with the file after it
        {{"+12", "a.htm", "b.htm"}, Action::Open, {{"a.htm", 12}, {"b.htm", 0}}, ""},
        {{"a.htm", "+3", "b.htm"}, Action::Open, {{"a.htm", 0}, {"b.htm", 3}}, ""},
        {{"+0", "a.htm"}, Action::Open, {{"a.htm", 1}}, ""},
        {{"+99999999999999", "a.htm"}, Action::Open, {{"a.htm", 2147483647}}, ""},
        {{"+1", "+7", "a.htm"}, Action::Open, {{"a.htm", 7}}, ""},  // the last one counts
        {{"+5"}, Action::Open, {}, ""},                             // no file to go with
        {{"+x.htm"}, Action::Open, {{"+x.htm", 0}}, ""},            // not a number: a name
        // FILE:LINE, unless a file has that very name
        {{"a.htm:40"}, Action::Open, {{"a.htm", 40}}, ""},
        {{"nuova.htm:7"}, Action::Open, {{"nuova.htm", 7}}, ""},
        {{"nome:12"}, Action::Open, {{"nome:12", 0}}, ""},
        {{"+3", "nome:12"}, Action::Open, {{"nome:12", 3}}, ""},
        {{"a.htm:"}, Action::Open, {{"a.htm:", 0}}, ""},
        {{":12"}, Action::Open, {{":12", 0}}, ""},
        {{"a.htm:1:2"}, Action::Open, {{"a.htm:1", 2}}, ""},
        // A name with blanks given without quotes, as the command line always took it
        {{"/tmp/la", "mia", "pagina.htm"}, Action::Open, {{"/tmp/la mia pagina.htm", 0}}, ""},
        {{"\"/tmp/la mia pagina.htm\""}, Action::Open, {{"/tmp/la mia pagina.htm", 0}}, ""},
        {{"/tmp/la", "mia"}, Action::Open, {{"/tmp/la", 0}, {"mia", 0}}, ""},
        {{"a.htm", ""}, Action::Open, {{"a.htm", 0}}, ""},
        // Options
        {{"--help"}, Action::ShowHelp, {}, ""},
        {{"-h", "a.htm"}, Action::ShowHelp, {}, ""},
        {{"--version"}, Action::ShowVersion, {}, ""},
        {{"-v"}, Action::ShowVersion, {}, ""},
        {{"-hv"}, Action::ShowHelp, {}, ""},
        {{"--nessuna"}, Action::Error, {}, "Opzione sconosciuta: --nessuna"},
        {{"a.htm", "-x.htm"}, Action::Error, {}, "Opzione sconosciuta: -x.htm"},
        {{"--help=si"}, Action::Error, {}, "Opzione sconosciuta: --help=si"},
        {{"--", "-x.htm", "--help"}, Action::Open, {{"-x.htm", 0}, {"--help", 0}}, ""},
        {{"-"}, Action::Open, {{"-", 0}}, ""},
    };
    for (const auto& c : cases) {
        const CommandLine::Request r = parse(c.arguments);
        // Names the case in every failure message by joining its arguments with '|'.
        const std::string what = c.arguments.join(u'|').toStdString();
        // The actions are compared as ints so gtest can print them.
        EXPECT_EQ(int(r.action), int(c.action)) << what;
        EXPECT_EQ(r.files, c.files) << what;
        EXPECT_EQ(r.error, QString::fromUtf8(c.error)) << what;
    }
}

TEST(CommandLine, ArgumentsForAnotherProcessGiveTheSameFile)
{
    // Each path would mislead a naive parser: a leading '-' looks like an option, "+4" like a line
    // flag and "nome:12" like FILE:LINE.
    const File files[] = {{"/tmp/a.htm", 0},
                          {"/tmp/a.htm", 12},
                          {"/tmp/-x.htm", 3},
                          {"/tmp/+4", 0},
                          {"/tmp/nome:12", 0}};
    for (const File& f : files) {
        const QStringList arguments = CommandLine::ArgumentsFor(f);
        const CommandLine::Request r = CommandLine::Parse(
            arguments, [&f](const QString& p) { return p == f.path; });
        EXPECT_EQ(int(r.action), int(Action::Open)) << f.path.toStdString();
        EXPECT_EQ(r.files, QList<File>{f}) << arguments.join(u' ').toStdString();
    }
    // The line flag comes first, then "--", so the path after it is never read as an option or a
    // line.
    EXPECT_EQ(CommandLine::ArgumentsFor({"/tmp/a.htm", 12}),
              (QStringList{"+12", "--", "/tmp/a.htm"}));
}

TEST(CommandLine, HelpAndVersionTexts)
{
    // The help must open with the usage line and contain each option line word for word.
    const QString help = CommandLine::HelpText();
    EXPECT_TRUE(help.startsWith(
        QStringLiteral("Utilizzo: zenfo-editor [opzioni] [+RIGA] [FILE[:RIGA]]...\n")));
    for (const char* line : {"  -h, --help      Mostra questo aiuto ed esce.\n",
                             "  -v, --version   Mostra la versione del programma ed esce.\n",
                             "  +RIGA FILE      Apre FILE con il cursore sulla riga RIGA.\n"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line;
    // Every line of the help, split on '\n', must fit in 79 columns.
    for (const QString& line : help.split(u'\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();  // a terminal's width
    // One version for the program: the one the about box shows.
    EXPECT_EQ(QStringLiteral("Versione ") + CommandLine::Version(), About::VersionText());
    EXPECT_EQ(CommandLine::VersionText(),
              QStringLiteral("zenfo-editor ") + CommandLine::Version() + u'\n');
}

}  // namespace
