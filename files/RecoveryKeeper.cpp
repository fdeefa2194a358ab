/*
 * Runs the recovery copy of the one open document and offers copies left behind at start. Each
 * text change feeds the CopySchedule and re-arms a single-shot timer for its due time. When that
 * time comes, takeCopy grabs the editor's bytes on the editor's thread and queues the write on a
 * one-thread pool. The write is tagged with a generation from the session, so a later discard or a
 * newer copy makes it drop out. OfferRecovery claims each orphan in turn and asks the user about
 * it. On recovery it loads the copy, writes this program's own copy and waits for that write
 * before it deletes the old copy.
 */
#include "files/RecoveryKeeper.h"

#include "core/Document.h"
#include "core/ProgramTitle.h"
#include "core/TextOps.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QFile>

RecoveryKeeper::RecoveryKeeper(Document& document, EditorText& editor, QObject* parent)
    : QObject(parent)
    , document_(document)
    , editor_(editor)
{
    // With a single thread, two writes of the copy never run at once.
    writer_.setMaxThreadCount(1);
    steady_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::onTimer);
    // Each change only moves the timer: typing never waits on a copy.
    connect(&editor_, &QsciScintilla::textChanged, this, &RecoveryKeeper::changed);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // A queued write holds a pointer to session_, so it must finish before the keeper goes.
    writer_.waitForDone();
}

void RecoveryKeeper::changed()
{
    const qint64 at = now();
    schedule_.changed(at);
    // qMax keeps a due time that has already passed from giving a negative interval.
    timer_.start(int(qMax<qint64>(0, schedule_.dueAt() - at)));
}

void RecoveryKeeper::onTimer()
{
    if (!schedule_.waiting())
        return;
    const qint64 at = now();
    if (schedule_.due(at))
        takeCopy();
    else
        timer_.start(int(schedule_.dueAt() - at));
}

qint64 RecoveryKeeper::copyDueIn() const
{
    return schedule_.waiting() ? qMax<qint64>(0, schedule_.dueAt() - now()) : -1;
}

void RecoveryKeeper::takeCopy()
{
    schedule_.taken();
    timer_.stop();
    // With nothing unsaved, the copy is dropped instead of written.
    if (!document_.modified) {
        session_.discard();
        return;
    }
    const quint64 generation = session_.nextGeneration();
    const long length = editor_.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto* data = reinterpret_cast<const char*>(
        editor_.SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    // The worker gets its own copy of the bytes, never the editor's buffer. A null pointer gives
    // an empty copy.
    QByteArray text(data ? data : "", data ? length : 0);
    const QString fileName = document_.fileName;
    const DocumentEncoding encoding = document_.encoding;
    Recovery::Session* session = &session_;
    writer_.start([session, generation, fileName, encoding, text = std::move(text)] {
        session->write(generation, Recovery::Serialize(fileName, encoding, text));
    });
}

void RecoveryKeeper::documentSaved()
{
    schedule_.taken();
    timer_.stop();
    session_.discard();
}

void RecoveryKeeper::documentNamed()
{
    session_.setDocument(document_.fileName);
}

void RecoveryKeeper::waitForWrite()
{
    writer_.waitForDone();
}

namespace {

QString questionFor(const Recovery::Copy& copy)
{
    const QString name = copy.fileName.isEmpty() ? QStringLiteral("Nuovo Documento")
                                                 : copy.fileName;
    return QStringLiteral("Recuperare il documento non salvato \"%1\"?").arg(name);
}

void loadCopy(Workbench& wb, const Recovery::Copy& copy)
{
    EditorText& e = wb.editor;
    LoadText(&e, copy.text);
    MoveCaret(&e, 0);
    Document& s = wb.document;
    s.fileName = copy.fileName;
    s.encoding = copy.encoding;
    s.modified = true;
    wb.setCaption(copy.fileName.isEmpty() ? QStringLiteral("Nuovo Documento")
                                          : ShortFileName(copy.fileName));
}

}  // namespace

void OfferRecovery(Workbench& wb, RecoveryKeeper& keeper)
{
    enum Choice { Recover, Delete };  // the last button, "Più tardi", keeps the copy
    const QStringList buttons = {QStringLiteral("&Recupera"), QStringLiteral("&Elimina la copia"),
                                 QStringLiteral("&Più tardi")};
    const QList<Recovery::Copy> copies = Recovery::Orphans();
    for (const Recovery::Copy& copy : copies) {
        const Recovery::Claim claim(copy);
        // The copy may also have been deleted by another program between Orphans() and taking the
        // claim.
        if (!claim.held() || !QFile::exists(copy.path))
            continue;  // another program started meanwhile has it
        const int answer = wb.platform.choice(wb.dialogParent, ProgramTitle, questionFor(copy),
                                              Platform::Icon::Question, buttons);
        if (answer == Delete) {
            Recovery::Remove(copy);
            continue;
        }
        if (answer != Recover)
            continue;  // kept, and offered again at the next start
        loadCopy(wb, copy);
        // The lock file names the recovered document before this program's copy of it is written.
        keeper.documentNamed();
        // This program's own copy first, then the old one goes: never a moment without one.
        keeper.takeCopy();
        keeper.waitForWrite();
        Recovery::Remove(copy);
        break;  // one document at a time; other copies wait for the next start
    }
    Recovery::RemoveStaleLocks();
}
