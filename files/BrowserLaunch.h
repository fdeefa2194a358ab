#pragma once

#include "core/FileNames.h"

#include <QString>
#include <QStringList>

// What a preview command does, decided from the browser's path and the document's file.
struct PreviewPlan {
    enum class Step {
        PathNotSet,     // "Non è stato definito il percorso per questo browser!"
        NotSaved,       // message 9002
        StartProgram,   // start `program` with `arguments`
        OpenInDefault,  // hand `url` to the desktop's default browser
    };
    Step step = Step::PathNotSet;
    QString program;
    QStringList arguments;
    QString url;
};

namespace BrowserLaunch {
// The preview with the browser at `browserPath` of the document saved at `documentPath`
// ("" when never saved). The path is tested first. With `defaultWhenUnset` an unset path
// means the desktop's default browser instead of a message. The document path reaches the
// program as one argument, whatever blanks or quotes it holds.
PreviewPlan Plan(const QString& browserPath, const QString& documentPath, bool defaultWhenUnset);
// A web, mail or file address for the browser at `browserPath`, or for the desktop's default
// browser while no path is set. The address reaches the program as one argument.
PreviewPlan AddressPlan(const QString& browserPath, const QString& address);

QString PathNotSetText();
// The message of a failed start: error 5 is the one-instance message, any other number
// "Errore n." and the number.
QString StartErrorText(int error);
// The "..." buttons of the browser paths: the program filter, and the name proposed for
// browser `index`. Windows programs end in ".exe"; elsewhere a program has no suffix and no
// name is proposed.
FileFilters ProgramFilter();
QString ProgramDefaultName(int index);
QString ProgramDefaultExtension();

// Shown when the desktop has no handler for the saved page.
QString DefaultBrowserErrorText();
}  // namespace BrowserLaunch
