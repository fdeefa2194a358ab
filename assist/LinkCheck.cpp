/*
 * Finds what HTML pages point at and checks it against the files on disk. ReadPageReferences scans
 * tags and CSS for link values, anchors and frame names, keeping each value's place in the text.
 * LinkChecker::checkPage resolves each value under the site folder, reports missing files,
 * case-only mismatches, non-regular files, unknown anchors and unknown frame targets, and then
 * gives each finding a line and column. A LinkChecker keeps the anchors of pages it has read and
 * the folder listings it has made, so one instance can serve many pages. CheckSite lists the
 * pages, gathers their frame names in a first pass and checks each page with them in a second.
 */
#include "assist/LinkCheck.h"

#include "assist/HtmlEntities.h"
#include "assist/HtmlScan.h"
#include "core/FileRead.h"
#include "core/DocumentCodec.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace {

// Replaces each character reference with its character and trims the result; an '&' that decodeAt
// does not read as a reference is copied as written. After a decode, i moves to the reference's
// last character so that the loop's ++i lands just past it.
QString decodeValue(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        qsizetype len = 0;
        const QChar c = raw[i] == u'&' ? HtmlEntities::decodeAt(raw, i, &len) : QChar();
        if (c.isNull()) {
            out += raw[i];
        } else {
            out += c;
            i += len - 1;
        }
    }
    return out.trimmed();
}

// The positions stay those of the raw value in html, so marks cover the text as written; a value
// that decodes to nothing, empty or only spaces, is not kept.
void addReference(PageReferences& refs, PageReference::Kind kind, QStringView html, qsizetype start,
                  qsizetype length)
{
    const QString value = decodeValue(html.mid(start, length));
    if (!value.isEmpty())
        refs.references.append({kind, start, length, value});
}

// Every url(...) in CSS text at [start, start + length).
void addCssUrls(PageReferences& refs, QStringView html, qsizetype start, qsizetype length)
{
    const QStringView css = html.mid(start, length);
    qsizetype i = 0;
    while ((i = css.indexOf(u"url(", i, Qt::CaseInsensitive)) >= 0) {
        // a starts after "url(" and b ends at the closing parenthesis; both are pulled in past
        // spaces and then past one pair of matching quotes, so url( "a.png" ) yields a.png placed
        // inside the quotes.
        qsizetype a = i + 4;
        const qsizetype close = css.indexOf(u')', a);
        // Without a closing parenthesis the rest holds no complete url(), so the scan ends.
        if (close < 0)
            return;
        qsizetype b = close;
        while (a < b && css[a].isSpace())
            ++a;
        while (b > a && css[b - 1].isSpace())
            --b;
        if (b > a && (css[a] == u'"' || css[a] == u'\'') && css[b - 1] == css[a]) {
            ++a;
            --b;
        }
        // a and b are relative to the CSS text; adding start gives the place in the whole page. An
        // empty url() has length 0 and is dropped by addReference.
        addReference(refs, PageReference::Kind::Resource, html, start + a, b - a);
        i = close + 1;
    }
}

// A value with a scheme ("http:", "mailto:") or a protocol-relative "//" points off the site and
// is not looked up on disk.
bool hasScheme(const QString& value)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return value.startsWith(QStringLiteral("//")) || scheme.match(value).hasMatch();
}

bool isPage(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"htm" || suffix == u"html" || suffix == u"shtml";
}

void numberLines(QStringView html, QList<LinkProblem>& problems)
{
    std::sort(problems.begin(), problems.end(),
              [](const LinkProblem& a, const LinkProblem& b) { return a.start < b.start; });
    int line = 1;
    qsizetype lineStart = 0;
    qsizetype at = 0;
    for (LinkProblem& p : problems) {
        for (; at < p.start && at < html.size(); ++at) {
            const QChar c = html[at];
            if (c == u'\n' || (c == u'\r' && (at + 1 >= html.size() || html[at + 1] != u'\n'))) {
                ++line;
                lineStart = at + 1;
            }
        }
        p.line = line;
        p.column = int(p.start - lineStart) + 1;
    }
}

}  // namespace

// Values of href, src and background become resources, url() inside style attributes too, and
// target values become targets; every id and the name of A are anchors. The ranges ScanHtml passes
// to its second callback are scanned for url() as CSS text.
PageReferences ReadPageReferences(QStringView html)
{
    PageReferences refs;
    const auto onTag = [&](const HtmlTag& tag) {
        using K = PageReference::Kind;
        for (const HtmlAttribute& a : tag.attributes) {
            const QString value = decodeValue(html.mid(a.valueStart, a.valueLength));
            if (a.name == u"href" || a.name == u"src" || a.name == u"background")
                addReference(refs, K::Resource, html, a.valueStart, a.valueLength);
            else if (a.name == u"style")
                addCssUrls(refs, html, a.valueStart, a.valueLength);
            else if (a.name == u"target")
                addReference(refs, K::Target, html, a.valueStart, a.valueLength);
            else if (a.name == u"id" && !value.isEmpty())
                refs.anchors.insert(value);
            else if (a.name == u"name" && !value.isEmpty()) {
                // A NAME on any other tag defines nothing here.
                if (tag.name == u"a")
                    refs.anchors.insert(value);
                else if (tag.name == u"frame" || tag.name == u"iframe")
                    refs.frameNames.insert(value);
            }
        }
    };
    ScanHtml(html, onTag,
             [&](qsizetype start, qsizetype length) { addCssUrls(refs, html, start, length); });
    return refs;
}

// At the first part that does not exist as written, the folder reached so far is listed (or its
// listing is taken from listings) and the first entry equal without case is followed. With
// /site/img/logo.png on disk, "/site/Img/Logo.PNG" gives "/site/img/logo.png"; no such entry at
// some level gives "", and a path that exists as given also gives "".
QString CaseMismatch(const QString& path, QHash<QString, QStringList>* listings)
{
    // Walk down from the deepest folder that exists, matching the rest without case.
    const QStringList parts = QDir::cleanPath(path).split(u'/');
    // An absolute path splits with an empty first part, so the walk then starts at "/".
    QString at = parts.first().isEmpty() ? QStringLiteral("/") : parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            continue;
        const QString exact = QDir(at).filePath(parts[i]);
        if (QFileInfo::exists(exact)) {
            at = exact;
            continue;
        }
        QStringList entries;
        if (listings && listings->contains(at)) {
            entries = listings->value(at);
        } else {
            entries = QDir(at).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                         QDir::System);
            if (listings)
                listings->insert(at, entries);
        }
        const auto found = std::find_if(entries.cbegin(), entries.cend(), [&](const QString& e) {
            return e.compare(parts[i], Qt::CaseInsensitive) == 0;
        });
        if (found == entries.cend())
            return {};
        at = QDir(at).filePath(*found);
    }
    return at == QDir::cleanPath(path) ? QString() : at;
}

LinkChecker::LinkChecker(const QString& siteRoot)
    : root_(QDir::cleanPath(siteRoot))
{
}

QString LinkChecker::readPage(const QString& path)
{
    // Pages of a site are small; a huge file is not a page to read for anchors.
    constexpr qint64 MostBytes = 64 * 1024 * 1024;
    // A file that is not a readable regular file, or is larger than MostBytes, yields "", which
    // reads as a page without anchors or frame names.
    const FileReadResult file = ReadRegularFile(path, MostBytes);
    if (file.status != FileReadResult::Status::Ok)
        return {};
    return DecodeDocument(file.bytes).text;
}

const QSet<QString>& LinkChecker::anchorsOf(const QString& path)
{
    // Each path is read once for the checker's life; an unreadable page is kept with an empty set,
    // so every fragment pointing into it is reported.
    auto it = anchors_.find(path);
    if (it == anchors_.end())
        it = anchors_.insert(path, ReadPageReferences(readPage(path)).anchors);
    return *it;
}

QSet<QString> LinkChecker::frameNamesIn(const QString& folder)
{
    QSet<QString> names;
    // Only *.htm and *.html files directly in folder are read, not those in subfolders.
    const QStringList pages = QDir(folder).entryList(
        {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files);
    for (const QString& page : pages)
        names.unite(ReadPageReferences(readPage(QDir(folder).filePath(page))).frameNames);
    return names;
}

QString LinkChecker::checkResource(const QString& pageDir, const QString& pageFile,
                                   const QString& value, const QSet<QString>& ownAnchors)
{
    if (hasScheme(value))
        return {};
    // The value is cut as path?query#fragment: the fragment after the first '#' and the path
    // before any '?' are percent-decoded, and the query is ignored. From a page in /site/sub,
    // "../a.html#x%20y" gives target /site/a.html and fragment "x y".
    QString rest = value;
    QString fragment;
    if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) {
        fragment = QUrl::fromPercentEncoding(rest.mid(hash + 1).toUtf8());
        rest.truncate(hash);
    }
    if (const qsizetype query = rest.indexOf(u'?'); query >= 0)
        rest.truncate(query);
    rest = QUrl::fromPercentEncoding(rest.toUtf8());
    QString target = pageFile;
    // An empty path ("#top", "?q=1") means the page itself, so only its anchors are checked.
    if (!rest.isEmpty()) {
        // A leading '/' is taken from the site root and anything else from the page's folder;
        // cleanPath resolves ".." so that the result can be compared with pageFile.
        target = QDir::cleanPath(rest.startsWith(u'/') ? root_ + rest : pageDir + u'/' + rest);
        const QFileInfo info(target);
        if (!info.exists()) {
            const QString other = CaseMismatch(target, &listings_);
            if (!other.isEmpty())
                return QStringLiteral("Maiuscole e minuscole diverse: sul disco è \"%1\"")
                    .arg(QFileInfo(other).fileName());
            return QStringLiteral("File inesistente: %1").arg(rest);
        }
        // A web server serves no pipe or device either.
        if (!info.isFile() && !info.isDir())
            return QStringLiteral("Non è un file normale: %1").arg(rest);
    }
    // Fragments are looked up only in pages; a fragment on an image or a folder is not checked.
    if (fragment.isEmpty() || !isPage(target))
        return {};
    // The page's own anchors come from the text being checked, so unsaved edits count; other pages
    // are read from disk.
    const QSet<QString>& anchors = target == pageFile ? ownAnchors : anchorsOf(target);
    if (!anchors.contains(fragment))
        return QStringLiteral("Ancora inesistente: #%1").arg(fragment);
    return {};
}

QList<LinkProblem> LinkChecker::checkPage(const QString& pagePath, QStringView html)
{
    const PageReferences refs = ReadPageReferences(html);
    // Absolute and cleaned, so that checkResource can tell a link back to this page by comparing
    // paths.
    const QString pageFile = QDir::cleanPath(QFileInfo(pagePath).absoluteFilePath());
    const QString pageDir = QFileInfo(pageFile).absolutePath();
    static const QSet<QString> Reserved{QStringLiteral("_blank"), QStringLiteral("_self"),
                                        QStringLiteral("_parent"), QStringLiteral("_top")};
    QList<LinkProblem> problems;
    for (const PageReference& r : refs.references) {
        QString message;
        if (r.kind == PageReference::Kind::Target) {
            // Reserved names match in any case; other names must match exactly a frame of this
            // page or one given by setFrameNames.
            if (!Reserved.contains(r.value.toLower()) && !refs.frameNames.contains(r.value) &&
                !frameNames_.contains(r.value))
                message = QStringLiteral("Cornice inesistente: %1").arg(r.value);
        } else {
            message = checkResource(pageDir, pageFile, r.value, refs.anchors);
        }
        if (!message.isEmpty())
            problems.append({r.start, r.length, 0, 0, r.value, message});
    }
    numberLines(html, problems);
    return problems;
}

QStringList LinkChecker::sitePages(const QString& folder, const std::atomic_bool* cancel,
                                   const std::function<void(qsizetype)>& found)
{
    QStringList pages;
    if (found)
        found(0);
    // Every file is looked at here, not only the pages, so a cancel is seen between any two.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    // On cancel, the pages found so far are still returned, sorted.
    while (it.hasNext() && !(cancel && cancel->load())) {
        const QString file = it.next();
        if (!isPage(file))
            continue;
        pages << file;
        if (found && pages.size() % 64 == 0)
            found(pages.size());
    }
    pages.sort();
    return pages;
}

SiteProblems CheckSite(const QString& root, const std::atomic_bool& cancel,
                       const std::function<void(const SiteProgress&)>& progress)
{
    using Phase = SiteProgress::Phase;
    const auto tell = [&](Phase phase, qsizetype done, qsizetype total) {
        if (progress)
            progress({phase, done, total});
    };
    SiteProblems found;
    const QStringList pages = LinkChecker::sitePages(
        root, &cancel, [&](qsizetype n) { tell(Phase::Listing, n, 0); });
    const qsizetype n = pages.size();
    // First pass: the frame names of every page, so that a TARGET naming a frame defined by
    // another page of the site is not reported.
    QSet<QString> frames;
    for (qsizetype i = 0; i < n && !cancel.load(); ++i) {
        tell(Phase::Reading, i, n);
        frames.unite(ReadPageReferences(LinkChecker::readPage(pages[i])).frameNames);
    }
    // One checker for all pages, so each linked page's anchors and each folder listing are read
    // once for the whole site.
    LinkChecker checker(root);
    checker.setFrameNames(frames);
    for (qsizetype i = 0; i < n && !cancel.load(); ++i) {
        // Each page is read from disk again here; on cancel, the problems of the pages checked so
        // far are returned.
        tell(Phase::Checking, i, n);
        for (const LinkProblem& p : checker.checkPage(pages[i], LinkChecker::readPage(pages[i])))
            found.append({pages[i], p});
    }
    return found;
}
