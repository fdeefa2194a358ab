// The readers that scan a whole page for one purpose, on any page: the anchor scan, the link
// and reference reader and its tag reader, the spell checker's text extraction, the preview's
// position marking and the price-list row conversion. Every place they report lies in the
// page, what they copy is the page's own text, and the row conversion gives what the notation
// always gave.
#include "FuzzSupport.h"

#include "assist/HtmlEntities.h"
#include "assist/HtmlScan.h"
#include "assist/HtmlValidation.h"
#include "assist/LinkCheck.h"
#include "assist/SpellText.h"
#include "core/StringTable.h"
#include "core/TextOps.h"
#include "elements/AnchorScan.h"
#include "preview/PreviewMarkup.h"
#include "preview/PreviewPolicy.h"
#include "sites/PriceListPages.h"
#include "sites/SiteTemplates.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace {

bool inside(qsizetype start, qsizetype length, qsizetype size)
{
    return start >= 0 && length >= 0 && start + length <= size;
}

void anchors(const QString& page)
{
    const QStringList names = ListAnchors(page);
    FUZZ_CHECK(names.size() <= page.count(AnchorMarker));
    for (const QString& name : names) {
        FUZZ_CHECK(!name.isEmpty() && name.size() <= MaxAnchorNameLength);
        FUZZ_CHECK(!name.contains(u'"') && !name.contains(u'<') && !name.contains(u'\n'));
        FUZZ_CHECK(page.contains(AnchorMarker + name + u'"'));
    }
    QStringList sorted = SortedAnchorNames(names);
    QStringList unsorted = names;
    std::sort(sorted.begin(), sorted.end());
    std::sort(unsorted.begin(), unsorted.end());
    FUZZ_CHECK(sorted == unsorted);
}

void references(const QString& page, const QString& siteFolder)
{
    qsizetype lastTag = -1;
    ScanHtml(
        page,
        [&](const HtmlTag& tag) {
            for (const HtmlAttribute& a : tag.attributes) {
                FUZZ_CHECK(inside(a.valueStart, a.valueLength, page.size()));
                FUZZ_CHECK(a.valueStart > lastTag);
                FUZZ_CHECK(a.name == a.name.toLower());
            }
            FUZZ_CHECK(tag.name == tag.name.toLower());
            if (!tag.attributes.isEmpty())
                lastTag = tag.attributes.last().valueStart;
        },
        [&](qsizetype start, qsizetype length) { FUZZ_CHECK(inside(start, length, page.size())); });

    const PageReferences refs = ReadPageReferences(page);
    for (const PageReference& r : refs.references) {
        FUZZ_CHECK(inside(r.start, r.length, page.size()) && !r.value.isEmpty());
        const QString written = page.mid(r.start, r.length);
        if (!written.contains(u'&'))
            FUZZ_CHECK(r.value == written.trimmed());
    }
    for (const QString& name : refs.anchors)
        FUZZ_CHECK(!name.isEmpty());

    // What the preview lets the page load: nothing outside the page's folder tree, and nothing
    // from the network while remote content is not allowed.
    const QString document = QDir(siteFolder).filePath(QStringLiteral("pagina.htm"));
    const QString folder = PreviewPolicy::Folder(document);
    const QUrl pageUrl = PreviewPolicy::PageUrl(document);
    for (const PageReference& r : refs.references) {
        const QUrl url = pageUrl.resolved(QUrl(r.value));
        const QString local = PreviewPolicy::LocalFile(url, folder);
        FUZZ_CHECK(local.isEmpty() || QDir::cleanPath(local).startsWith(folder));
        const PreviewPolicy::RequestAnswer answer = PreviewPolicy::DecideRequest(url, pageUrl,
                                                                                 folder, false);
        if (answer.verdict == PreviewPolicy::Verdict::Allow)
            FUZZ_CHECK(url.scheme() == PreviewPolicy::Scheme);
        if (answer.verdict == PreviewPolicy::Verdict::Redirect)
            FUZZ_CHECK(QDir::cleanPath(answer.redirect.toLocalFile()).startsWith(folder));
    }

    // The link check of the page, in a site folder that holds nothing: each problem is in
    // the page, at the line and column of its place.
    LinkChecker checker(siteFolder);
    const QList<LinkProblem> problems = checker.checkPage(
        QDir(siteFolder).filePath(QStringLiteral("pagina.htm")), page);
    for (const LinkProblem& p : problems) {
        FUZZ_CHECK(inside(p.start, p.length, page.size()) && !p.message.isEmpty());
        const qsizetype lineStart = p.start - (p.column - 1);
        FUZZ_CHECK(p.line >= 1 && p.column >= 1 && lineStart >= 0);
        FUZZ_CHECK(lineStart == 0 || page[lineStart - 1] == u'\n' || page[lineStart - 1] == u'\r');
    }

    for (qsizetype at = page.indexOf(u'&'); at >= 0; at = page.indexOf(u'&', at + 1)) {
        qsizetype length = 0;
        if (!HtmlEntities::decodeAt(page, at, &length).isNull())
            FUZZ_CHECK(length >= 2 && at + length <= page.size());
    }
    const int line = NestingLimitLine(page, 8);
    FUZZ_CHECK(line >= 0 && line <= page.count(u'\n') + page.count(u'\r') + 1);
}

void spelling(const QString& page, quint32 raw)
{
    const QList<SpellWord> words = SpellWords(page);
    qsizetype last = 0;
    for (const SpellWord& w : words) {
        FUZZ_CHECK(w.start >= last && w.length > 0 && inside(w.start, w.length, page.size()));
        last = w.start + w.length;
        FUZZ_CHECK(!w.text.isEmpty());
        const QString written = page.mid(w.start, w.length);
        if (!written.contains(u'&') && !written.contains(QChar(0x2019)))
            FUZZ_CHECK(w.text == written);
    }
    const qsizetype from = qsizetype(raw % quint32(page.size() + 1));
    const qsizetype start = SpellScanStart(page, from);
    FUZZ_CHECK(start == from || (start < from && page[start] == u'<'));
    // The words a checker would reject are some of the words.
    const QList<SpellWord> wrong = MisspeltWords(
        words, [](const QString& word) { return word.size() % 2 == 0; });
    FUZZ_CHECK(wrong.size() <= words.size());
}

void preview(const QByteArray& utf8)
{
    if (utf8.contains("data-zenfo"))
        return;  // the markers' own names would be read as markers below
    const QByteArray marked = PreviewMarkup::Mark(utf8);
    // Taking the markers out gives the page back byte for byte; each names a "<" of the page
    // before it, and an end after it.
    const QByteArray pos = QByteArray(" ") + PreviewMarkup::PositionAttribute + "=\"";
    const QByteArray end = QByteArray(" ") + PreviewMarkup::EndAttribute + "=\"";
    QByteArray back;
    qsizetype copied = 0;
    const auto number = [&](qsizetype from, qsizetype* after) {
        qsizetype i = from;
        while (i < marked.size() && marked[i] >= '0' && marked[i] <= '9')
            ++i;
        FUZZ_CHECK(i > from && i < marked.size() && marked[i] == '"');
        *after = i + 1;
        return marked.mid(from, i - from).toLongLong();
    };
    for (qsizetype at = marked.indexOf(pos); at >= 0; at = marked.indexOf(pos, copied)) {
        back += marked.mid(copied, at - copied);
        qsizetype after = 0;
        const qsizetype lt = number(at + pos.size(), &after);
        FUZZ_CHECK(lt < back.size() && utf8[lt] == '<');
        copied = after;
        if (marked.mid(after).startsWith(end)) {
            const qsizetype close = number(after + end.size(), &copied);
            FUZZ_CHECK(close > back.size() && close <= utf8.size() && utf8[close - 1] == '>');
        }
    }
    back += marked.mid(copied);
    FUZZ_CHECK(back == utf8);
}

// The notation as it was always read: one kind of marker after the other over the whole text.
QString sequentialRows(QString t, const PriceIcons& icons)
{
    const auto text = [](int line) { return StringTable::text(line); };
    const struct {
        QString from;
        QString to;
    } steps[] = {
        {QStringLiteral("@tele@"), "^1" + PriceIconTag(icons[PriceIcon::Tele]) + "^2"},
        {QStringLiteral("@new@"), "^1" + PriceIconTag(icons[PriceIcon::New]) + "^2"},
        {QStringLiteral("@ok@"), "^1" + PriceIconTag(icons[PriceIcon::Ok]) + "^2"},
        {QStringLiteral("@no@"), "^1" + PriceIconTag(icons[PriceIcon::No]) + "^2"},
        {QStringLiteral("@info@"), "^4" + PriceIconTag(icons[PriceIcon::Info]) + "^5"},
        {QStringLiteral("@noinfo@"), QStringLiteral("^4&nbsp;^5")},
        {QStringLiteral("|"), text(SiteText::PriceCellStart)},
        {QStringLiteral("^1"), text(SiteText::RowStart)},
        {QStringLiteral("^2"), text(SiteText::StatusCellEnd)},
        {QStringLiteral("^4"), text(SiteText::InfoCellStart)},
        {QStringLiteral("^5"), text(SiteText::RowEnd)},
    };
    for (const auto& s : steps)
        t = ReplaceAll(s.from, t, s.to);
    return t;
}

void priceRows(const QString& list)
{
    const PriceIcons icons{QStringLiteral("../images/tele.gif"), QStringLiteral("ok.gif"),
                           QStringLiteral("no.gif"), QStringLiteral("i.gif"),
                           QStringLiteral("new.gif")};
    const QString rows = ConvertPriceRows(list, icons);
    if (!list.contains(u'^'))
        FUZZ_CHECK(rows == sequentialRows(list, icons));
    if (!list.contains(u'@') && !list.contains(u'|'))
        FUZZ_CHECK(rows == list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir site;
    FuzzedDataProvider provider(data, size);
    const quint32 raw = provider.ConsumeIntegral<quint32>();
    const std::string bytes = provider.ConsumeRemainingBytesAsString();
    const QByteArray utf8(bytes.data(), qsizetype(bytes.size()));
    const QString page = QString::fromUtf8(utf8);
    anchors(page);
    references(page, site.path());
    spelling(page, raw);
    preview(utf8);
    priceRows(page);
    return 0;
}
