#include "app/MainWindow.h"
#include "help/HelpWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zenfo-editor"));
    QApplication::setOrganizationName(QStringLiteral("Zenfo"));
    QApplication::setDesktopFileName(QStringLiteral("zenfo-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zenfo-editor.svg")));

    // The platform's own buttons and dialogs speak Italian, like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    QtPlatform platform;
    UseHelpWindow(platform);
    auto* window = new MainWindow(platform, arguments);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return QApplication::exec();
}
