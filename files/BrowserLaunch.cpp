/*
 * Turns the browser settings into a PreviewPlan that the caller carries out, and supplies the
 * message texts and the per-platform file-chooser hints for the browser-path buttons. Plan checks
 * the browser path first, then whether the document was saved, and only then chooses between the
 * configured program and the desktop's default browser.
 */
#include "files/BrowserLaunch.h"

#include <QUrl>

namespace BrowserLaunch {

PreviewPlan Plan(const QString& browserPath, const QString& documentPath, bool defaultWhenUnset)
{
    // A default plan has the step PathNotSet.
    PreviewPlan plan;
    const bool pathSet = !browserPath.isEmpty();
    // The path is tested before the document, so with no path and no fallback even an unsaved
    // document gets PathNotSet, not NotSaved.
    if (!pathSet && !defaultWhenUnset) {
        plan.step = PreviewPlan::Step::PathNotSet;
        return plan;
    }
    if (documentPath.isEmpty()) {
        plan.step = PreviewPlan::Step::NotSaved;
        return plan;
    }
    if (!pathSet) {
        plan.step = PreviewPlan::Step::OpenInDefault;
        // The local path becomes a file URL, fully encoded, so blanks and non-ASCII characters
        // survive the hand-off to the desktop.
        plan.url = QUrl::fromLocalFile(documentPath).toString(QUrl::FullyEncoded);
        return plan;
    }
    plan.step = PreviewPlan::Step::StartProgram;
    plan.program = browserPath;
    // A one-element list passes the whole path as a single argument, with no shell quoting needed.
    plan.arguments = {documentPath};
    return plan;
}

PreviewPlan AddressPlan(const QString& browserPath, const QString& address)
{
    PreviewPlan plan;
    if (browserPath.isEmpty()) {
        plan.step = PreviewPlan::Step::OpenInDefault;
        // The address goes through as given; unlike Plan, it is not converted from a local path.
        plan.url = address;
        return plan;
    }
    plan.step = PreviewPlan::Step::StartProgram;
    plan.program = browserPath;
    plan.arguments = {address};
    return plan;
}

QString PathNotSetText()
{
    return QString::fromUtf8("Non è stato definito il percorso per questo browser!");
}

QString StartErrorText(int error)
{
    if (error == 5)
        return QStringLiteral("Puoi lanciare UNA sola istanza del Programma!");
    return QStringLiteral("Errore n.") + QString::number(error);
}

FileFilters ProgramFilter()
{
#ifdef Q_OS_WIN
    return {{QStringLiteral("Programmi"), QStringLiteral("*.exe")}};
#else
    return {{QStringLiteral("Programmi"), QStringLiteral("*")}};
#endif
}

QString ProgramDefaultName(int index)
{
#ifdef Q_OS_WIN
    static const char* const names[] = {"MSIE.exe", "Netscape.exe", "*.exe"};
    // An index outside 0..2 gets an empty name.
    return index >= 0 && index < 3 ? QString::fromLatin1(names[index]) : QString();
#else
    Q_UNUSED(index);
    return {};
#endif
}

QString ProgramDefaultExtension()
{
#ifdef Q_OS_WIN
    return QStringLiteral("*.exe");
#else
    return {};
#endif
}

QString DefaultBrowserErrorText()
{
    return QString::fromUtf8("Impossibile aprire il documento con il browser predefinito.");
}

}  // namespace BrowserLaunch
