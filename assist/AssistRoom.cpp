#include "assist/AssistRoom.h"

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
    const QString spellTick = QStringLiteral("mnuSpell");
    c.setChecked(spellTick, true);
    c.setHandler(spellTick, [&c, spell, spellTick] {
        const bool on = !spell->isEnabled();
        spell->setEnabled(on);
        c.setChecked(spellTick, on);
    });
    c.setHandler(QStringLiteral("mnuValida"), [checks] { checks->validate(true); });
    c.setHandler(QStringLiteral("mnuLinks"), [checks] { checks->checkLinks(); });
    c.setHandler(QStringLiteral("mnuSito"), [checks] { checks->checkSite(); });
    c.setHandler(QStringLiteral("mnuProblemi"), [checks] { checks->showProblems(); });
}
