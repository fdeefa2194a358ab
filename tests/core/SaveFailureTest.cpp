/*
 * Tests SaveFailure::Explain, which turns the system error number of a failed save into a reason
 * and a hint on what to do next. Known numbers get fixed Italian texts, and several numbers share
 * one text: EACCES and EPERM both report missing permissions. Any other number reports the
 * system's own message and the number, with the other-folder hint. Zero is reported as EIO.
 */
#include "core/SaveFailure.h"

#include <QString>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// These three hints are shared by several error numbers, so they are kept as constants and
// compared as exact text.
const QString OtherFolder = QStringLiteral("Usare Salva come... per scegliere un'altra cartella.");
const QString FreeSpace = QStringLiteral(
    "Liberare spazio sul disco, oppure usare Salva come... per scegliere un'altra cartella.");
const QString OtherProgram = QStringLiteral(
    "Chiudere l'altro programma e salvare di nuovo, oppure usare Salva come... per scegliere un "
    "altro nome.");

// Each cause a save meets, from the system's error number to what the author reads.
TEST(SaveFailure, EachCauseSaysWhyAndWhatNow)
{
    // Reasons are given as UTF-8 literals because they contain accented letters. Hints are the
    // shared QStrings or literals built in place.
    const struct {
        int error;
        const char* reason;
        QString whatNow;
    } cases[] = {
        {ENOSPC, "Sul disco non c'è più spazio.", FreeSpace},
        {EDQUOT, "Lo spazio concesso all'utente su questo disco è esaurito.", FreeSpace},
        {EFBIG, "Il file supera la dimensione che il disco ammette.", OtherFolder},
        {EACCES, "Non si hanno i permessi per scrivere questo file o nella sua cartella.",
         OtherFolder},
        {EPERM, "Non si hanno i permessi per scrivere questo file o nella sua cartella.",
         OtherFolder},
        {EROFS, "Il disco è in sola lettura.", OtherFolder},
        {ENOENT, "La cartella del file non esiste più.", OtherFolder},
        {ENOTDIR, "La cartella del file non esiste più.", OtherFolder},
        {ETXTBSY, "Il file è in uso da un altro programma.", OtherProgram},
        {EBUSY, "Il file è in uso da un altro programma.", OtherProgram},
        {EAGAIN, "Il file è bloccato da un altro programma.", OtherProgram},
        {ENAMETOOLONG, "Il nome del file o il suo percorso è troppo lungo.",
         QStringLiteral("Usare Salva come... per scegliere un nome più breve.")},
        {EISDIR, "Il nome è quello di una cartella, non di un file.",
         QStringLiteral("Usare Salva come... per scegliere un altro nome.")},
    };
    // The error number is streamed into each failure message to show which row failed.
    for (const auto& c : cases) {
        const SaveFailure::Explanation e = SaveFailure::Explain(c.error);
        EXPECT_EQ(e.reason, QString::fromUtf8(c.reason)) << c.error;
        EXPECT_EQ(e.whatNow, c.whatNow) << c.error;
    }
}

// Any other error: the system's own text and number, and another folder as the way out.
TEST(SaveFailure, OtherErrorsGiveTheSystemsText)
{
    // These numbers have no fixed text. The expected reason is built the same way as the code
    // under test: the strerror text through fromLocal8Bit in %1 and the number in %2.
    for (const int error : {EIO, ELOOP, EMLINK}) {
        const SaveFailure::Explanation e = SaveFailure::Explain(error);
        EXPECT_EQ(e.reason,
                  QStringLiteral("Il sistema ha risposto: %1 (errore %2).")
                      .arg(QString::fromLocal8Bit(std::strerror(error)))
                      .arg(error));
        // Every error without a fixed text points to choosing another folder.
        EXPECT_EQ(e.whatNow, OtherFolder);
    }
    // A failure without a number is told as an input/output error, never as a success.
    EXPECT_EQ(SaveFailure::Explain(0).reason, SaveFailure::Explain(EIO).reason);
}

}  // namespace
