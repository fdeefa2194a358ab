#include "elements/BlockElementCommands.h"

#include "core/CommandNames.h"
#include "elements/ListDialog.h"
#include "elements/FramesetDialog.h"
#include "elements/RuleDialog.h"
#include "elements/TableDialog.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/Workbench.h"

#include <memory>

namespace {

// Each dialog goes through the selection flow: Cancel, or an empty table, list or frameset,
// leaves the selection where it is. None of them reads the selection.
template <typename Dialog, typename... Args> void runWithPlatform(Workbench& wb, Args&... args)
{
    RunSelectionDialog(wb, [&](const QString&) {
        return std::make_unique<Dialog>(args..., wb.platform, wb.dialogParent);
    });
}

}  // namespace

void installBlockElementCommands(Workbench& wb)
{
    Commands& commands = wb.commands;
    commands.setHandler(Cmd::Table, [&wb] { runWithPlatform<TableDialog>(wb, wb.state); });
    commands.setHandler(Cmd::Frameset, [&wb] { runWithPlatform<FramesetDialog>(wb); });
    commands.setHandler(Cmd::List, [&wb] { runWithPlatform<ListDialog>(wb); });
    commands.setHandler(Cmd::RuleWithOptions, [&wb] { runWithPlatform<RuleDialog>(wb, wb.state); });
}
