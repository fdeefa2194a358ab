#include "forms/FormsRoom.h"

#include "forms/ChoiceButtonDialog.h"
#include "forms/CommandButtonDialog.h"
#include "forms/FormDialog.h"
#include "forms/TextFieldDialog.h"
#include "forms/SelectListDialog.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/Workbench.h"

#include <memory>

namespace {

// Each button opens its dialog on the selection; the element replaces it only on OK.
template <typename Dialog, typename... Args>
void installDialog(Workbench& wb, int button, Args... args)
{
    wb.commands.setHandler(QStringLiteral("Image3(%1)").arg(button), [&wb, args...] {
        RunSelectionDialog(wb, [&wb, args...](const QString&) {
            return std::make_unique<Dialog>(args..., wb.dialogParent);
        });
    });
}

}  // namespace

void installFormsRoom(Workbench& wb)
{
    installDialog<FormDialog>(wb, 1);
    installDialog<CommandButtonDialog>(wb, 3);
    installDialog<ChoiceButtonDialog>(wb, 5, ChoiceKind::Radio);
    installDialog<ChoiceButtonDialog>(wb, 7, ChoiceKind::Check);
    wb.commands.setHandler(QStringLiteral("Image3(9)"), [&wb] {
        RunSelectionDialog(wb, [&wb](const QString&) {
            return std::make_unique<SelectListDialog>(wb.platform, wb.dialogParent);
        });
    });
    installDialog<TextFieldDialog>(wb, 11);
}
