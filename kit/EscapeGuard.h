#pragma once

#include <functional>

class Platform;
class QDialog;

// Escape in a dialog that collects entries one by one (frameset lines, list entries, options)
// would throw them all away. With the guard, `first` runs first and may take the key for a
// smaller job (ending an edit in place) by returning true; otherwise, while `unsaved` says that
// entries would be lost, the author is asked "Abbandonare le voci inserite?" and the dialog is
// cancelled only on "Sì". With nothing to lose Escape cancels at once, as in any dialog.
void GuardEscape(QDialog& dialog, Platform& platform, std::function<bool()> unsaved,
                 std::function<bool()> first = {});
