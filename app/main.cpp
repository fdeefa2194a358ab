#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "help/HelpWindow.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <cstdio>
#include <optional>

namespace {

// --help and --version are answered on the terminal, and so is an option the program does not
// know: the exit status, or nothing when the program is to run.
std::optional<int> answerOnTerminal(const QStringList& arguments, bool errorsToo)
{
    using Action = CommandLine::Request::Action;
    const CommandLine::Request request = CommandLine::Parse(
        arguments, [](const QString& path) { return QFileInfo::exists(path); });
    switch (request.action) {
    case Action::ShowHelp:
        std::fputs(CommandLine::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case Action::ShowVersion:
        std::fputs(CommandLine::VersionText().toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Error:
        if (!errorsToo)
            return std::nullopt;
        std::fputs(QStringLiteral("zenfo-editor: %1\nPer l'elenco delle opzioni: zenfo-editor "
                                  "--help\n")
                       .arg(request.error)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 2;
    case Action::Open:
        break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before the display is opened, so that --help and --version work without one. Qt's own
    // options (-platform ...) are known only once the application has taken them out.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    if (const auto status = answerOnTerminal(given, false))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zenfo-editor"));
    QApplication::setApplicationVersion(CommandLine::Version());
    QApplication::setOrganizationName(QStringLiteral("Zenfo"));
    QApplication::setDesktopFileName(QStringLiteral("zenfo-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zenfo-editor.svg")));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (const auto status = answerOnTerminal(arguments, true))
        return *status;

    // The platform's own buttons and dialogs speak Italian, like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtPlatform platform;
    UseHelpWindow(platform);
    auto* window = new MainWindow(platform, arguments);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // For the start-up benchmark and its profile: one line on the standard output once the
    // window is first on screen and drawn ("quit": and the program ends there).
    if (qEnvironmentVariableIsSet("ZENFO_EDITOR_REPORT_SHOWN")) {
        const bool quit = qEnvironmentVariable("ZENFO_EDITOR_REPORT_SHOWN") == u"quit";
        new EventHook(window->windowHandle(), [quit](QEvent* e) {
            static bool told = false;
            if (e->type() == QEvent::Expose && !told) {
                told = true;
                // The expose is drawn while it is handled: the line goes after that.
                QTimer::singleShot(0, qApp, [quit] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    if (quit)
                        QCoreApplication::quit();
                });
            }
        });
    }
    // For the test that runs two programs at once: text typed into the document at start.
    if (const QString typed = qEnvironmentVariable("ZENFO_EDITOR_TEST_TYPING"); !typed.isEmpty())
        QTimer::singleShot(0, window, [window, typed] { window->editor()->insert(typed); });
    return QApplication::exec();
}
