#include "elements/BlockElementCommands.h"

#include "elements/ElenchiFrm.h"
#include "elements/FrameFrm.h"
#include "elements/HRFrm.h"
#include "elements/TabeFrm.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/Workbench.h"

#include <memory>

namespace {

// Each dialog goes through the selection flow: Cancel, or an empty table, list or frameset,
// leaves the selection where it is.
template <typename Dialog> void runWithPlatform(Workbench& wb)
{
    RunSelectionDialog(
        wb, [&wb] { return std::make_unique<Dialog>(wb.state, wb.platform, wb.dialogParent); });
}

}  // namespace

void installBlockElementCommands(Workbench& wb)
{
    Commands& commands = wb.commands;
    commands.setHandler(QStringLiteral("Image1(29)"), [&wb] { runWithPlatform<TabeFrm>(wb); });
    commands.setHandler(QStringLiteral("Image1(31)"), [&wb] { runWithPlatform<FrameFrm>(wb); });
    commands.setHandler(QStringLiteral("Image2(25)"), [&wb] { runWithPlatform<ElenchiFrm>(wb); });
    commands.setHandler(QStringLiteral("mnuHR(1)"), [&wb] { runWithPlatform<HRFrm>(wb); });
}
