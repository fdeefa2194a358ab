#pragma once

#include <QString>

// Why a file could not be written and what the author can do, in Italian, from the system's
// error number.
namespace SaveFailure {

struct Explanation {
    QString reason;   // "Sul disco non c'è più spazio."
    QString whatNow;  // "Liberare spazio sul disco, oppure usare Salva come... ..."
};

// The explanation of error number `error` (errno); an error without one of its own gets the
// system's text.
Explanation Explain(int error);

}  // namespace SaveFailure
