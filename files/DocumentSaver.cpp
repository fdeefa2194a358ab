/*
 * Copies the editor's text and writes it, either at once or on a one-thread pool, then reports a
 * Done to the stored callback on the window's thread. The pool task stores its outcome under the
 * mutex and queues deliver(), while finish() waits for the pool and delivers early. deliver() acts
 * only while both an outcome and a callback are present, so a queued call that arrives after
 * finish() does nothing.
 */
#include "files/DocumentSaver.h"

#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"

#include <QMutexLocker>
#include <utility>

DocumentSaver& DocumentSaver::of(Workbench& wb)
{
    if (auto* existing = wb.editor.findChild<DocumentSaver*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new DocumentSaver(wb);
}

DocumentSaver::DocumentSaver(Workbench& wb)
    : QObject(&wb.editor)
    , bench_(wb)
{
    // One thread, so two writes never run at once.
    writer_.setMaxThreadCount(1);
    // Counted on every text change; deliver() compares it with changesAtCopy_ to set changedSince.
    connect(&wb.editor, &QsciScintilla::textChanged, this, [this] { ++changes_; });
}

DocumentSaver::~DocumentSaver()
{
    // A write in flight ends before the program does; its report has no window left to go to.
    writer_.waitForDone();
}

void DocumentSaver::save(const QString& path, const DocumentEncoding& encoding, Finish finish)
{
    // An earlier save reports first, so its path and callback are not overwritten.
    this->finish();
    EditorText& e = bench_.editor;
    const long length = e.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto* data = reinterpret_cast<const char*>(
        e.SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    DocumentSaveJob job;
    job.path = path;
    job.utf8 = QByteArray(data ? data : "", data ? length : 0);
    job.encoding = encoding;
    job.end = EditorLineEnd(&e);
    changesAtCopy_ = changes_;
    path_ = path;
    finish_ = std::move(finish);
    // Below the threshold (1 MiB unless a test moves it), the write and its report both happen
    // before save returns.
    if (job.utf8.size() < backgroundFrom_) {
        outcome_ = WriteDocument(job);
        deliver();
        return;
    }
    writer_.start([this, job = std::move(job)]() mutable {
        DocumentSaveOutcome outcome = WriteDocument(job);
        job.utf8 = QByteArray();  // freed before the end is reported
        {
            const QMutexLocker lock(&mutex_);
            outcome_ = std::move(outcome);
        }
        QMetaObject::invokeMethod(this, &DocumentSaver::deliver, Qt::QueuedConnection);
    });
}

void DocumentSaver::finish()
{
    if (!busy())
        return;
    writer_.waitForDone();
    deliver();
}

void DocumentSaver::deliver()
{
    Done done;
    {
        const QMutexLocker lock(&mutex_);
        if (!outcome_ || !finish_)
            return;  // already delivered by finish()
        done.outcome = *std::exchange(outcome_, std::nullopt);
    }
    done.path = std::exchange(path_, QString());
    done.changedSince = changes_ != changesAtCopy_;
    const Finish finish = std::exchange(finish_, nullptr);
    finish(done);
}
