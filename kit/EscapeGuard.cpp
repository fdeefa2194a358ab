#include "kit/EscapeGuard.h"

#include "kit/EventHook.h"
#include "platform/Platform.h"

#include <QDialog>
#include <QKeyEvent>

void GuardEscape(QDialog& dialog, Platform& platform, std::function<bool()> unsaved,
                 std::function<bool()> first)
{
    // The dialog sees the key after its focused control has passed it on.
    new EventHook(
        &dialog,
        [&dialog, &platform, unsaved = std::move(unsaved), first = std::move(first)](QEvent* e) {
            if (e->type() != QEvent::KeyPress ||
                !static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel))
                return false;
            if (first && first())
                return true;
            // Let go, the key cancels the dialog as anywhere else (its Cancel button).
            return unsaved() &&
                platform.messageBox(&dialog, QStringLiteral("Attenzione"),
                                    QStringLiteral("Abbandonare le voci inserite?"),
                                    Platform::Icon::Question,
                                    Platform::Buttons::YesNo) != Platform::Answer::Yes;
        });
}
