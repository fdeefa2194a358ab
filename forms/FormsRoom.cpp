/*
 * Binds each form toolbar command to a handler that runs RunSelectionDialog with a factory for the
 * matching dialog. installFormTagEditors then adds the editors of the tag under the caret.
 */
#include "forms/FormsRoom.h"

#include "core/CommandNames.h"
#include "forms/ChoiceButtonDialog.h"
#include "forms/CommandButtonDialog.h"
#include "forms/FormDialog.h"
#include "forms/FormTagEditors.h"
#include "forms/TextFieldDialog.h"
#include "forms/SelectListDialog.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/Workbench.h"

#include <memory>

namespace {

// Each button opens its dialog on the selection; the element replaces it only on OK.
template <typename Dialog, typename... Args>
void installDialog(Workbench& wb, Cmd::Name button, Args... args)
{
    // wb is captured by reference, so the Workbench must outlive the command table; the extra
    // arguments are copied into both lambdas.
    wb.commands.setHandler(button, [&wb, args...] {
        RunSelectionDialog(wb, [&wb, args...](const QString&) {
            return std::make_unique<Dialog>(args..., wb.dialogParent);
        });
    });
}

}  // namespace

void installFormsRoom(Workbench& wb)
{
    installDialog<FormDialog>(wb, Cmd::Form);
    installDialog<CommandButtonDialog>(wb, Cmd::CommandButton);
    installDialog<ChoiceButtonDialog>(wb, Cmd::OptionButton, ChoiceKind::Radio);
    installDialog<ChoiceButtonDialog>(wb, Cmd::CheckButton, ChoiceKind::Check);
    // Written out rather than through installDialog, which takes its extra arguments by value and
    // so could not pass the platform on as a reference.
    wb.commands.setHandler(Cmd::SelectList, [&wb] {
        RunSelectionDialog(wb, [&wb](const QString&) {
            return std::make_unique<SelectListDialog>(wb.platform, wb.dialogParent);
        });
    });
    installDialog<TextFieldDialog>(wb, Cmd::TextField);
    installFormTagEditors(wb);
}
