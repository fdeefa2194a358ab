#pragma once

#include "files/Recovery.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

struct AppState;
class EditorText;

// Keeps a recovery copy of the document while it has unsaved changes: a few seconds after the
// last change the text is taken (one copy of its bytes, nothing more on the editor's thread)
// and written on a thread of its own. The copy goes when the document is saved or replaced,
// and when the program ends normally.
class RecoveryKeeper final : public QObject {
    Q_OBJECT
public:
    static constexpr int IdleMs = 3000;

    RecoveryKeeper(AppState& state, EditorText& editor, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Takes the text now and starts writing it (or drops the copy when nothing is unsaved).
    void takeCopy();
    // The document has no unsaved changes any more.
    void documentSaved();
    // Waits for the write in progress, if any.
    void waitForWrite();
    Recovery::Session& session() { return session_; }

private:
    AppState& state_;
    EditorText& editor_;
    QTimer idle_;
    Recovery::Session session_;
    QThreadPool writer_;  // after session_: it is gone, its writes done, before the session
};

struct Workbench;
// At start: offers each copy left behind by a program that did not end normally. Yes loads it
// as a modified document of the file it belonged to; No deletes it.
void OfferRecovery(Workbench& wb, RecoveryKeeper& keeper);
