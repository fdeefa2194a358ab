/*
 * Searches the files of a site folder and turns their matches into rows for display and into byte
 * edits for replacing. SearchSite lists the files and takes each one's text: from the editor for
 * the page open there, or read and decoded from disk for the rest. It runs one SiteMatcher over
 * every text and hands each file with matches to the sink, along with the size and hash of its
 * bytes. MatchLines groups matches by line into shown text, marks and an after-replace preview.
 * ReplaceInFile reads the file again and refuses if anything differs from what was shown;
 * otherwise it turns the matches into byte ranges with ByteEdits, splices them in with ApplyEdits
 * and writes through SafeWrite.
 */
#include "sitesearch/SiteSearch.h"

#include "core/DocumentCodec.h"
#include "core/FileRead.h"
#include "core/SafeWrite.h"
#include "sitesearch/SiteFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// A line longer than this is shown only around its first match.
constexpr qsizetype MostShown = 300;
// The shown part of a long line starts up to this many characters before its first match.
constexpr qsizetype ShownBefore = 60;
const QString Ellipsis = QStringLiteral("\u2026");

// The bytes of `text` in UTF-8, counted without making them.
qint64 utf8Length(QStringView text)
{
    qint64 n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+00E9 counts 2. A surrogate pair counts 4 on its high half and 0 on its low half, so 4
        // in all.
        n += u < 0x80 ? 1 : u < 0x800 ? 2 : c.isHighSurrogate() ? 4 : c.isLowSurrogate() ? 0 : 3;
    }
    return n;
}

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool isBinary(const QByteArray& bytes)
{
    // A file counts as binary if its first 8192 bytes hold a NUL.
    constexpr qsizetype Head = 8192;
    return QByteArrayView(bytes).first(std::min(Head, bytes.size())).contains('\0');
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whether `path` is the file of the page open in the editor.
class OpenPage {
public:
    explicit OpenPage(const QString& path)
        : path_(path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
        , name_(QFileInfo(path).fileName())
        , canonical_(path.isEmpty() ? QString() : QFileInfo(path).canonicalFilePath())
    {
    }
    bool is(const QString& path) const
    {
        // With no open page, no path matches.
        if (path_.isEmpty())
            return false;
        if (path == path_)
            return true;
        // Another way to the same file (a link in the path): only worth asking for its name.
        return !canonical_.isEmpty() && path.endsWith(name_) &&
            QFileInfo(path).canonicalFilePath() == canonical_;
    }

private:
    QString path_;
    QString name_;
    QString canonical_;
};

}  // namespace

// matches must be sorted by start, as findAll returns them.
QList<LineMatches> MatchLines(QStringView text, const QList<TextMatch>& matches, bool replace)
{
    QList<LineMatches> out;
    qsizetype scanned = 0;
    qsizetype lineStart = 0;
    int line = 1;
    for (qsizetype i = 0; i < matches.size();) {
        const TextMatch& first = matches[i];
        // Count the line ends up to the match.
        for (qsizetype p = scanned; p < first.start; ++p) {
            const QChar c = text[p];
            if (c == u'\n' || (c == u'\r' && (p + 1 >= text.size() || text[p + 1] != u'\n'))) {
                ++line;
                lineStart = p + 1;
            }
        }
        scanned = std::max(scanned, first.start);
        const qsizetype lineEnd = LineEndAt(text, lineStart);
        qsizetype last = i;
        // A match that starts exactly at the line end, such as an empty match at $, still belongs
        // to this line.
        while (last + 1 < matches.size() && matches[last + 1].start <= lineEnd)
            ++last;

        LineMatches row;
        row.line = line;
        // The editor locates the match by UTF-8 byte offsets within the line.
        row.byteColumn = utf8Length(text.mid(lineStart, first.start - lineStart));
        row.byteLength = utf8Length(text.mid(first.start, first.length));
        qsizetype from = lineStart;
        qsizetype to = lineEnd;
        // For a 1000-character line whose first match is at 500, the shown part is [440, 740),
        // with an ellipsis on each side.
        if (lineEnd - lineStart > MostShown) {
            from = std::max(lineStart, first.start - ShownBefore);
            to = std::min(lineEnd, from + MostShown);
        }
        const QString before = from > lineStart ? Ellipsis : QString();
        const QString behind = to < lineEnd ? Ellipsis : QString();
        row.text = before + text.mid(from, to - from).toString() + behind;
        if (replace)
            row.after = before;
        qsizetype copied = from;
        for (qsizetype k = i; k <= last; ++k) {
            const TextMatch& m = matches[k];
            // Matches past the shown part are neither marked nor previewed.
            if (m.start >= to)
                break;
            const qsizetype end = std::min(m.start + m.length, to);
            // Marks are shifted by the leading ellipsis and clipped at the end of the shown part.
            row.marks.append({before.size() + m.start - from, end - m.start});
            if (replace) {
                row.after += text.mid(copied, m.start - copied);
                row.afterMarks.append({row.after.size(), m.replacement.size()});
                row.after += m.replacement;
                // copied never goes beyond the line end, even for a match that runs past it.
                copied = std::max(copied, std::min(m.start + m.length, lineEnd));
            }
        }
        if (replace)
            row.after += text.mid(copied, std::max<qsizetype>(0, to - copied)).toString() + behind;
        out.append(std::move(row));
        i = last + 1;
    }
    return out;
}

QList<ByteEdit> ByteEdits(QStringView text, const DocumentEncoding& encoding,
                          const QList<TextMatch>& matches)
{
    const auto length = [&](qsizetype from, qsizetype count) {
        // UTF-8 text is counted in bytes; any other encoding is counted as one byte per UTF-16
        // unit.
        return encoding.utf8 ? utf8Length(text.mid(from, count)) : qint64(count);
    };
    // Replacements are encoded without a byte order mark.
    const DocumentEncoding pieces{encoding.utf8, false};
    QList<ByteEdit> edits;
    edits.reserve(matches.size());
    // A UTF-8 byte order mark takes three bytes before the text. With one, "x" in "città x" spans
    // bytes 10 to 11: 3 + 7 for "città ".
    qint64 byte = encoding.utf8 && encoding.bom ? 3 : 0;
    qsizetype pos = 0;
    for (const TextMatch& m : matches) {
        byte += length(pos, m.start - pos);
        const qint64 start = byte;
        byte += length(m.start, m.length);
        edits.append({start, byte, EncodeDocument(m.replacement, pieces)});
        pos = m.start + m.length;
    }
    return edits;
}

QByteArray ApplyEdits(const QByteArray& bytes, const QList<ByteEdit>& edits)
{
    QByteArray out;
    out.reserve(bytes.size());
    qint64 copied = 0;
    for (const ByteEdit& e : edits) {
        // Edits must be in ascending order, must not overlap, and must lie within bytes.
        out.append(QByteArrayView(bytes).sliced(copied, e.start - copied));
        out.append(e.bytes);
        copied = e.end;
    }
    out.append(QByteArrayView(bytes).sliced(copied));
    return out;
}

SiteSearchSummary SearchSite(const SiteQuery& query, const std::atomic_bool& cancel,
                             const SiteSearchSink& sink)
{
    SiteSearchSummary summary;
    const SiteListing listing = ListSiteFiles(query.folder, SiteFileFilter(query.filePatterns),
                                              cancel);
    summary.notes = listing.notes;
    // One matcher, compiled once, serves every file.
    const SiteMatcher matcher(query.pattern, query.options, query.replacement);
    const OpenPage open(query.openPath);
    const qsizetype total = listing.files.size();
    for (qsizetype i = 0; i < total; ++i) {
        if (cancel.load(std::memory_order_relaxed))
            break;
        if (sink.progress)
            sink.progress(i, total);
        const QString& path = listing.files[i];
        FileMatches file;
        file.path = path;
        QString text;
        // The open page is searched in the editor's current text, not in the file on disk.
        if (open.is(path)) {
            file.openDocument = true;
            file.encoding = {true, false};
            text = QString::fromUtf8(query.openUtf8);
        } else {
            FileReadResult read = ReadRegularFile(path, MaxDocumentBytes);
            // A file that is gone is skipped silently and not counted.
            if (read.status == FileReadResult::Status::Missing)
                continue;  // gone since the folder was listed
            if (read.status == FileReadResult::Status::TooLarge) {
                summary.notes.append(QStringLiteral("File troppo grande, saltato: ") + shown(path));
                continue;
            }
            if (read.status != FileReadResult::Status::Ok) {
                summary.notes.append(QStringLiteral("File non leggibile, saltato: ") + shown(path));
                continue;
            }
            if (isBinary(read.bytes)) {
                ++summary.binarySkipped;
                continue;
            }
            DecodedDocument decoded = DecodeDocument(read.bytes);
            text = std::move(decoded.text);
            file.encoding = decoded.encoding;
            // Only a file with matches can be replaced, so only then is it hashed.
            file.stamp = {read.bytes.size(), {}};
            file.matches = matcher.findAll(text, cancel);
            if (!file.matches.isEmpty())
                file.stamp.hash = hashOf(read.bytes);
        }
        if (file.openDocument)
            file.matches = matcher.findAll(text, cancel);
        ++summary.filesSearched;
        // A cancel during findAll may leave matches incomplete, so that file is dropped.
        if (file.matches.isEmpty() || cancel.load(std::memory_order_relaxed))
            continue;
        file.lines = MatchLines(text, file.matches, query.replace);
        ++summary.filesMatched;
        summary.matches += file.matches.size();
        if (sink.found)
            sink.found(std::move(file));
        // The search stops at MostMatches, and is marked as truncated only if files were left
        // unsearched.
        if (summary.matches >= MostMatches && i + 1 < total) {
            summary.truncated = true;
            break;
        }
    }
    // The final report uses filesSearched, which leaves out the files that were skipped.
    if (sink.progress)
        sink.progress(summary.filesSearched, total);
    summary.cancelled = cancel.load();
    return summary;
}

ReplaceOutcome ReplaceInFile(const FileMatches& shownFile, const SiteMatcher& matcher)
{
    ReplaceOutcome outcome;
    FileReadResult read = ReadRegularFile(shownFile.path, MaxDocumentBytes);
    if (read.status == FileReadResult::Status::Missing) {
        // A file that has disappeared is reported as changed rather than unreadable.
        outcome.status = ReplaceOutcome::Status::Changed;
        outcome.reason = QStringLiteral("non c'è più");
        return outcome;
    }
    if (read.status != FileReadResult::Status::Ok) {
        outcome.reason = QStringLiteral("non si può leggere");
        return outcome;
    }
    const DecodedDocument decoded = DecodeDocument(read.bytes);
    // This flag is never set, so the fresh search always runs to the end.
    const std::atomic_bool never{false};
    // Any difference in size, hash, encoding or freshly found matches (replacements included)
    // means the file changed after it was shown.
    if (read.bytes.size() != shownFile.stamp.size || hashOf(read.bytes) != shownFile.stamp.hash ||
        decoded.encoding != shownFile.encoding ||
        matcher.findAll(decoded.text, never) != shownFile.matches) {
        outcome.status = ReplaceOutcome::Status::Changed;
        outcome.reason = QStringLiteral("cambiato dopo la ricerca");
        return outcome;
    }
    // The edits are spliced into the bytes as read, so every byte outside the matches is kept
    // exactly.
    const QByteArray bytes = ApplyEdits(
        read.bytes, ByteEdits(decoded.text, decoded.encoding, shownFile.matches));
    const SafeWrite::Result written = SafeWrite::WriteFile(shownFile.path, {bytes});
    if (!written.ok) {
        outcome.reason = written.reason;
        return outcome;
    }
    outcome.status = ReplaceOutcome::Status::Written;
    outcome.changes = shownFile.matches.size();
    return outcome;
}

QString MatchesInFilesText(qsizetype matches, qsizetype files)
{
    if (matches == 0)
        return QStringLiteral("Nessuna corrispondenza");
    const QString m = matches == 1 ? QStringLiteral("1 corrispondenza")
                                   : QString::number(matches) + QStringLiteral(" corrispondenze");
    return m + QStringLiteral(" in ") + QString::number(files) + QStringLiteral(" file");
}
