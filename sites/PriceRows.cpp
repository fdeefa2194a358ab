// The price-list notation turned into table rows in one pass.
#include "sites/PriceListPages.h"

#include "core/StringTable.h"
#include "sites/SiteTemplates.h"

#include <QVarLengthArray>
#include <cstring>

namespace {

// The six markers of the notation. When two of them share an "@" ("@no@ok@"), the one earlier
// in this order wins, and among equals the leftmost: the result the notation always gave when
// the markers were replaced one kind after the other.
enum Marker { Tele, New, Ok, No, Info, NoInfo, MarkerCount };
constexpr std::array<QStringView, MarkerCount> MarkerNames{u"tele", u"new",  u"ok",
                                                           u"no",   u"info", u"noinfo"};
constexpr qsizetype LongestName = 6;

int MarkerKind(QStringView name)
{
    for (int m = 0; m < MarkerCount; ++m) {
        const QStringView known = MarkerNames[m];
        if (name.size() == known.size() &&
            std::memcmp(name.data(), known.data(), size_t(known.size()) * sizeof(QChar)) == 0)
            return m;
    }
    return -1;
}

class RowConverter {
public:
    RowConverter(QStringView list, const PriceIcons& icons);
    QString run();

private:
    int markerAt(qsizetype at, qsizetype* close) const;
    qsizetype markersAt(qsizetype at);
    qsizetype chainAt(qsizetype at);
    void put(QStringView text);
    void grow(qsizetype more);

    QStringView list_;
    std::array<QString, MarkerCount> replacement_;
    QString cellBreak_;
    QString out_;
    QChar* next_ = nullptr;
    QChar* end_ = nullptr;
};

RowConverter::RowConverter(QStringView list, const PriceIcons& icons)
    : list_(list)
    , cellBreak_(StringTable::text(SiteText::PriceCellStart))
{
    const QString rowStart = StringTable::text(SiteText::RowStart);
    const QString statusEnd = StringTable::text(SiteText::StatusCellEnd);
    const QString infoStart = StringTable::text(SiteText::InfoCellStart);
    const QString rowEnd = StringTable::text(SiteText::RowEnd);
    auto status = [&](int icon) { return rowStart + PriceIconTag(icons[icon]) + statusEnd; };
    replacement_[Tele] = status(PriceIcon::Tele);
    replacement_[New] = status(PriceIcon::New);
    replacement_[Ok] = status(PriceIcon::Ok);
    replacement_[No] = status(PriceIcon::No);
    replacement_[Info] = infoStart + PriceIconTag(icons[PriceIcon::Info]) + rowEnd;
    replacement_[NoInfo] = infoStart + QStringLiteral("&nbsp;") + rowEnd;
}

// Output goes straight into one buffer; rows come out about four times as long as the list.
void RowConverter::put(QStringView text)
{
    if (text.isEmpty())
        return;  // an empty view may have no data at all
    if (end_ - next_ < text.size())
        grow(text.size());
    std::memcpy(static_cast<void*>(next_), text.data(), size_t(text.size()) * sizeof(QChar));
    next_ += text.size();
}

void RowConverter::grow(qsizetype more)
{
    const qsizetype used = next_ - out_.constData();
    out_.resize(std::max(out_.size() * 2, used + more + 64));
    next_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

QString RowConverter::run()
{
    out_.resize(list_.size() * 4 + 64);
    next_ = out_.data();
    end_ = next_ + out_.size();

    qsizetype copied = 0;
    qsizetype nextAt = list_.indexOf(u'@');
    qsizetype nextBar = list_.indexOf(u'|');
    while (nextAt >= 0 || nextBar >= 0) {
        const bool bar = nextAt < 0 || (nextBar >= 0 && nextBar < nextAt);
        const qsizetype i = bar ? nextBar : nextAt;
        put(list_.sliced(copied, i - copied));
        if (bar) {
            put(cellBreak_);
            copied = i + 1;
        } else {
            copied = markersAt(i);
        }
        if (nextBar >= 0 && nextBar < copied)
            nextBar = list_.indexOf(u'|', copied);
        if (nextAt >= 0 && nextAt < copied)
            nextAt = list_.indexOf(u'@', copied);
    }
    put(list_.sliced(copied));
    out_.resize(next_ - out_.constData());
    return std::move(out_);
}

// The marker whose first "@" is at `at`: its kind, and the position of its closing "@" in
// `close`; -1 when no marker starts there.
int RowConverter::markerAt(qsizetype at, qsizetype* close) const
{
    const qsizetype from = at + 1;
    const qsizetype end = std::min(list_.size(), from + LongestName + 1);
    qsizetype next = from;
    while (next < end && list_[next] != u'@')
        ++next;
    if (next == end)
        return -1;
    *close = next;
    return MarkerKind(list_.sliced(from, next - from));
}

// Writes what the "@" at `at` starts and returns the position after it.
qsizetype RowConverter::markersAt(qsizetype at)
{
    qsizetype close = 0;
    const int kind = markerAt(at, &close);
    if (kind < 0) {
        put(u"@");
        return at + 1;
    }
    // Every name starts with one of "tnoi"; anything else after the closing "@" ends the chain.
    const bool mayChain = close + 1 < list_.size() &&
        QStringView(u"tnoi").contains(list_[close + 1]);
    qsizetype after = 0;
    if (mayChain && markerAt(close, &after) >= 0)
        return chainAt(at);
    put(replacement_[kind]);
    return close + 1;
}

// Markers sharing their "@" signs ("@no@ok@"): which of them take effect is settled for the
// whole chain, by kind and then from the left.
qsizetype RowConverter::chainAt(qsizetype at)
{
    QVarLengthArray<qsizetype, 8> bounds{at};
    QVarLengthArray<int, 8> kinds;
    qsizetype close = 0;
    for (int kind = markerAt(at, &close); kind >= 0; kind = markerAt(close, &close)) {
        kinds.append(kind);
        bounds.append(close);
    }
    const qsizetype count = kinds.size();
    QVarLengthArray<bool, 16> taken(count);
    QVarLengthArray<bool, 16> used(count + 1);
    std::fill(taken.begin(), taken.end(), false);
    std::fill(used.begin(), used.end(), false);
    for (int kind = 0; kind < MarkerCount; ++kind) {
        for (qsizetype t = 0; t < count; ++t) {
            if (kinds[t] == kind && !used[t] && !used[t + 1])
                taken[t] = used[t] = used[t + 1] = true;
        }
    }
    for (qsizetype t = 0; t < count; ++t) {
        if (taken[t]) {
            put(replacement_[kinds[t]]);
            continue;
        }
        if (!used[t])
            put(u"@");
        put(MarkerNames[kinds[t]]);
    }
    if (!used[count])
        put(u"@");
    return bounds.back() + 1;
}

}  // namespace

QString ConvertPriceRows(QStringView list, const PriceIcons& icons)
{
    return RowConverter(list, icons).run();
}
