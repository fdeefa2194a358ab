#pragma once

#include "files/CopySchedule.h"
#include "files/Recovery.h"

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>

struct Document;
class EditorText;

// Keeps a recovery copy of the document while it has unsaved changes: a few seconds after the
// last change, and at least every LongestWaitMs while changes keep coming, the text is taken
// (one copy of its bytes, nothing more on the editor's thread) and written on a thread of its
// own. The copy goes when the document is saved or replaced, and when the program ends
// normally.
class RecoveryKeeper final : public QObject {
    Q_OBJECT
public:
    static constexpr int QuietMs = 3000;
    static constexpr int LongestWaitMs = 10000;

    RecoveryKeeper(Document& document, EditorText& editor, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Milliseconds of a steady clock; tests set their own, so no test waits for real time.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // The timer's work: takes the copy when it is due, otherwise waits on.
    void onTimer();
    // Milliseconds until the next copy, by the clock; -1 when no change waits for one.
    qint64 copyDueIn() const;

    // Takes the text now and starts writing it (or drops the copy when nothing is unsaved).
    void takeCopy();
    // The document has no unsaved changes any more.
    void documentSaved();
    // The document has a new file name (or none): other programs are told through the lock.
    void documentNamed();
    // Waits for the write in progress, if any.
    void waitForWrite();
    Recovery::Session& session() { return session_; }

private:
    void changed();
    qint64 now() const { return clock_ ? clock_() : steady_.elapsed(); }

    Document& document_;
    EditorText& editor_;
    QElapsedTimer steady_;
    Clock clock_;
    CopySchedule schedule_{QuietMs, LongestWaitMs};
    QTimer timer_;
    Recovery::Session session_;
    QThreadPool writer_;  // after session_: it is gone, its writes done, before the session
};

struct Workbench;
// At start: offers each copy left behind by a program that did not end normally. "Recupera"
// loads it as a modified document of the file it belonged to, "Elimina la copia" deletes it,
// "Più tardi" (also Escape) keeps it for the next start. Then the lock files of programs that
// are gone are removed.
void OfferRecovery(Workbench& wb, RecoveryKeeper& keeper);
