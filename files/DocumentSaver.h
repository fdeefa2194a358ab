#pragma once

#include "files/DocumentSave.h"

#include <QMutex>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <optional>

struct Workbench;

// Saves the document off the window's thread: the editor's text is copied (the one piece of
// work left on the window's thread), then encoded, written and fingerprinted by a thread of
// its own. The author may type on meanwhile; the save reports whether the text changed since
// its copy was taken, so that a key typed during the write leaves the document modified.
// A small page is written at once, on the window's thread: it costs less than the hand-over.
class DocumentSaver final : public QObject {
    Q_OBJECT
public:
    // Pages of at least this many bytes are written on the saver's thread.
    static constexpr qsizetype BackgroundFrom = qsizetype(1) << 20;

    struct Done {
        QString path;
        DocumentSaveOutcome outcome;
        bool changedSince = false;  // the text changed after it was taken
    };
    using Finish = std::function<void(const Done&)>;

    // The saver of this workbench's editor, made on first use.
    static DocumentSaver& of(Workbench& wb);
    ~DocumentSaver() override;

    // Takes the editor's text now and writes it to `path`; `finish` runs on the window's
    // thread once the file is written or the write failed. A save still in flight is finished
    // first.
    void save(const QString& path, const DocumentEncoding& encoding, Finish finish);
    // Whether a write is in flight.
    bool busy() const { return finish_ != nullptr; }
    // Waits for the write in flight, if any, and runs its `finish` now.
    void finish();
    // Tests move the threshold to reach the background write with small pages.
    void setBackgroundFrom(qsizetype bytes) { backgroundFrom_ = bytes; }

private:
    explicit DocumentSaver(Workbench& wb);
    void deliver();

    Workbench& bench_;
    qsizetype backgroundFrom_ = BackgroundFrom;
    quint64 changes_ = 0;  // text changes seen since the saver exists
    quint64 changesAtCopy_ = 0;
    QString path_;
    Finish finish_;
    QMutex mutex_;
    std::optional<DocumentSaveOutcome> outcome_;  // guarded by mutex_
    QThreadPool writer_;
};
