#pragma once

#include "core/DocumentEncoding.h"
#include "core/FindPattern.h"
#include "sitesearch/SiteMatcher.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

// What "Cerca nel sito..." and "Sostituisci nel sito..." look for, and where.
struct SiteQuery {
    QString folder;
    QString filePatterns;
    QString pattern;
    FindOptions options;
    bool replace = false;
    QString replacement;
    // The page open in the editor: searched as the editor holds it (UTF-8), not as saved.
    QString openPath;
    QByteArray openUtf8;
};

// A part of a shown line: [start, start + length).
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const Span&) const = default;
};

// The matches of one line, as the results list shows them.
struct LineMatches {
    int line = 0;  // from 1
    // The first match of the line, in UTF-8 bytes from the line's start as the editor holds it.
    qint64 byteColumn = 0;
    qint64 byteLength = 0;
    QString text;  // the line; a long one only around its first match, "…" where cut
    QList<Span> marks;
    QString after;  // the line once replaced, cut the same way (a replace only)
    QList<Span> afterMarks;
};

// What a file was when it was searched: a replace writes only a file still exactly so. A new
// modification time alone (a "touch") is no change: the content decides.
struct FileStamp {
    qint64 size = -1;
    QByteArray hash;
    bool operator==(const FileStamp&) const = default;
};

struct FileMatches {
    QString path;
    bool openDocument = false;  // the page in the editor
    DocumentEncoding encoding;
    FileStamp stamp;
    QList<TextMatch> matches;
    QList<LineMatches> lines;
};

struct SiteSearchSummary {
    qsizetype filesSearched = 0;
    qsizetype filesMatched = 0;
    qsizetype matches = 0;
    qsizetype binarySkipped = 0;
    bool cancelled = false;
    bool truncated = false;  // stopped at MostMatches
    QStringList notes;       // folders and files skipped, each named
};

// The results stop growing past this many matches (whole files are kept).
inline constexpr qsizetype MostMatches = 20000;

// Hears of the search on its thread. `found` gets each file with matches as soon as it is
// searched; `progress` the files done out of all of them.
struct SiteSearchSink {
    std::function<void(FileMatches&&)> found;
    std::function<void(qsizetype done, qsizetype total)> progress;
};

// Searches the files of `query`, reading each with the editor's own codec (Windows-1252 or
// UTF-8, as each file is) and skipping binary ones (a NUL byte in the first 8 KiB). Runs on a
// worker thread; stops soon after `cancel` is set.
SiteSearchSummary SearchSite(const SiteQuery& query, const std::atomic_bool& cancel,
                             const SiteSearchSink& sink);

// The matches of `text` (one page) as lines to show; `replace` adds the lines once replaced.
QList<LineMatches> MatchLines(QStringView text, const QList<TextMatch>& matches, bool replace);

// A change in a file's bytes: [start, end) becomes `bytes`.
struct ByteEdit {
    qint64 start = 0;
    qint64 end = 0;
    QByteArray bytes;
};
// The byte edits that replace `matches` in `text`, whose file (or editor) bytes are in
// `encoding`; a UTF-8 text given to the editor is {utf8 = true, bom = false}. A replacement the
// encoding cannot hold gets numeric references, as a save writes them.
QList<ByteEdit> ByteEdits(QStringView text, const DocumentEncoding& encoding,
                          const QList<TextMatch>& matches);
// `bytes` with `edits` (ascending, not overlapping) made; every other byte stays as it was.
QByteArray ApplyEdits(const QByteArray& bytes, const QList<ByteEdit>& edits);

// What replacing in one file came to.
struct ReplaceOutcome {
    enum class Status { Written, Changed, Failed };
    Status status = Status::Failed;
    qsizetype changes = 0;
    QString reason;  // Italian, for Changed and Failed
};
// Writes the replacements the preview showed for `shown` (a file on disk, not the page in the
// editor), atomically and in the file's own encoding; a file that is no longer what was searched
// (size, time, content), or whose matches would now differ, is left alone as Changed.
ReplaceOutcome ReplaceInFile(const FileMatches& shown, const SiteMatcher& matcher);

// "12 corrispondenze in 3 file", "1 corrispondenza in 1 file".
QString MatchesInFilesText(qsizetype matches, qsizetype files);
