/*
 * Puts the handlers of the help, about and program page commands on the workbench's command table:
 * help opens the start page through the platform's help viewer, about runs the about dialog, and
 * the program page goes to the desktop's browser. Each handler captures the workbench by
 * reference, so the workbench must outlive its commands.
 */
#include "help/HelpRoom.h"

#include "core/CommandNames.h"
#include "core/ProgramTitle.h"
#include "core/StringTable.h"
#include "help/AboutInfo.h"
#include "help/HelpIndex.h"
#include "help/AboutDialog.h"
#include "kit/Commands.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

namespace {

void showAbout(Workbench& wb)
{
    AboutDialog dialog(wb.platform, ProgramTitle, wb.dialogParent);
    wb.platform.runDialog(dialog);
}

// The program's page in the desktop's browser; an address the desktop cannot open is said so.
void openProgramPage(Workbench& wb)
{
    const QString url = About::ProgramPageUrl();
    if (!wb.platform.openUrl(url))
        wb.platform.messageBox(wb.dialogParent, ProgramTitle, StringTable::text(215) + u'\n' + url,
                               Platform::Icon::Exclamation, Platform::Buttons::Ok);
}

}  // namespace

void installHelpRoom(Workbench& wb)
{
    Commands& commands = wb.commands;
    commands.setHandler(Cmd::Help,
                        [&wb] { wb.platform.showHelp(wb.dialogParent, Help::StartPage); });
    commands.setHandler(Cmd::About, [&wb] { showAbout(wb); });
    commands.setHandler(Cmd::ProgramWebPage, [&wb] { openProgramPage(wb); });
}
