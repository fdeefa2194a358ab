#include "forms/FormsRoom.h"

#include "forms/ChoiceBtnFrm.h"
#include "forms/FormBtnFrm.h"
#include "forms/FormFrm.h"
#include "forms/FormTxtFrm.h"
#include "forms/ListFrm.h"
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
        RunSelectionDialog(wb, [&wb, args...] {
            return std::make_unique<Dialog>(args..., wb.state, wb.dialogParent);
        });
    });
}

}  // namespace

void installFormsRoom(Workbench& wb)
{
    installDialog<FormFrm>(wb, 1);
    installDialog<FormBtnFrm>(wb, 3);
    installDialog<ChoiceBtnFrm>(wb, 5, ChoiceKind::Radio);
    installDialog<ChoiceBtnFrm>(wb, 7, ChoiceKind::Check);
    wb.commands.setHandler(QStringLiteral("Image3(9)"), [&wb] {
        RunSelectionDialog(wb, [&wb] {
            return std::make_unique<ListFrm>(wb.state, wb.platform, wb.dialogParent);
        });
    });
    installDialog<FormTxtFrm>(wb, 11);
}
