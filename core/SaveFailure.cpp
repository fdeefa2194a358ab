/*
 * Turns a system error number into two Italian sentences: why a save failed and what the author
 * can do next. Errors with a known cause get a fixed pair from one switch, and related numbers
 * share a case, such as EACCES with EPERM or ENOENT with ENOTDIR. Any other number, zero included,
 * falls through to a sentence that quotes the system's own message for it.
 */
#include "core/SaveFailure.h"

#include <cerrno>
#include <cstring>

namespace SaveFailure {

Explanation Explain(int error)
{
    // Advice shared by most cases is to choose another folder with Salva come...; otherProgram
    // serves only the busy and locked cases.
    const QString otherFolder = QStringLiteral(
        "Usare Salva come... per scegliere un'altra cartella.");
    const QString otherProgram = QStringLiteral(
        "Chiudere l'altro programma e salvare di nuovo, oppure usare Salva come... per scegliere "
        "un altro nome.");
    switch (error) {
    case ENOSPC:
        return {QStringLiteral("Sul disco non c'è più spazio."),
                QStringLiteral("Liberare spazio sul disco, oppure usare Salva come... per "
                               "scegliere un'altra cartella.")};
    case EDQUOT:
        return {QStringLiteral("Lo spazio concesso all'utente su questo disco è esaurito."),
                QStringLiteral("Liberare spazio sul disco, oppure usare Salva come... per "
                               "scegliere un'altra cartella.")};
    case EFBIG:
        return {QStringLiteral("Il file supera la dimensione che il disco ammette."), otherFolder};
    case EACCES:
    case EPERM:
        return {QStringLiteral("Non si hanno i permessi per scrivere questo file o nella sua "
                               "cartella."),
                otherFolder};
    case EROFS:
        return {QStringLiteral("Il disco è in sola lettura."), otherFolder};
    case ENOENT:
    case ENOTDIR:
        return {QStringLiteral("La cartella del file non esiste più."), otherFolder};
    case ETXTBSY:
    case EBUSY:
        return {QStringLiteral("Il file è in uso da un altro programma."), otherProgram};
    case EAGAIN:
        return {QStringLiteral("Il file è bloccato da un altro programma."), otherProgram};
    case ENAMETOOLONG:
        return {QStringLiteral("Il nome del file o il suo percorso è troppo lungo."),
                QStringLiteral("Usare Salva come... per scegliere un nome più breve.")};
    case EISDIR:
        return {QStringLiteral("Il nome è quello di una cartella, non di un file."),
                QStringLiteral("Usare Salva come... per scegliere un altro nome.")};
    default:
        break;
    }
    // Zero would make strerror describe success, so a failure with no number is reported with the
    // text for EIO.
    if (error == 0)
        error = EIO;  // a failure the system gave no number for
    // The text from strerror is in the locale's encoding, hence fromLocal8Bit; the first arg fills
    // %1 with that text, the second fills %2 with the number.
    return {QStringLiteral("Il sistema ha risposto: %1 (errore %2).")
                .arg(QString::fromLocal8Bit(std::strerror(error)))
                .arg(error),
            otherFolder};
}

}  // namespace SaveFailure
