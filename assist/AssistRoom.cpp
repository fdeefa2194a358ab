/*
 * Creates the spell checker and page checks for the workbench and binds the assist commands to
 * them; the spell command starts ticked.
 */
#include "assist/AssistRoom.h"

#include "core/CommandNames.h"
#include "assist/PageChecks.h"
#include "assist/SpellCheck.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"

void installAssistRoom(Workbench& wb)
{
    // Both live as long as the editor they mark.
    auto* spell = new SpellCheck(wb);
    auto* checks = new PageChecks(wb);
    Commands& c = wb.commands;
    const QString spellTick = Cmd::SpellCheck;
    c.setChecked(spellTick, true);
    c.setHandler(spellTick, [&c, spell, spellTick] {
        // Reads the checker's own state rather than the tick, flips it, and sets the tick to
        // match.
        const bool on = !spell->isEnabled();
        spell->setEnabled(on);
        c.setChecked(spellTick, on);
    });
    c.setHandler(Cmd::ValidatePage, [checks] { checks->validate(true); });
    c.setHandler(Cmd::CheckLinks, [checks] { checks->checkLinks(); });
    c.setHandler(Cmd::CheckSite, [checks] { checks->checkSite(); });
    c.setHandler(Cmd::Problems, [checks] { checks->showProblems(); });
}
