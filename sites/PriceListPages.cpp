#include "sites/PriceListPages.h"

#include "core/StringTable.h"
#include "sites/SiteTemplates.h"

#include <QVarLengthArray>

namespace {

const QString Quote = QStringLiteral("\"");

// The six markers of the notation. When two of them share an "@" ("@no@ok@"), the one earlier
// in this order wins, and among equals the leftmost: the result the notation always gave when
// the markers were replaced one kind after the other.
enum Marker { Tele, New, Ok, No, Info, NoInfo, MarkerCount };
constexpr std::array<QStringView, MarkerCount> MarkerNames{u"tele", u"new", u"ok", u"no", u"info",
                                                           u"noinfo"};
constexpr qsizetype LongestName = 6;

int MarkerAt(QStringView name)
{
    for (int m = 0; m < MarkerCount; ++m) {
        if (name == MarkerNames[m])
            return m;
    }
    return -1;
}

class RowConverter {
public:
    RowConverter(QStringView list, const PriceIcons& icons);
    QString run();

private:
    qsizetype chainAt(qsizetype at);

    QStringView list_;
    std::array<QString, MarkerCount> replacement_;
    QString cellBreak_;
    QString out_;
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

QString RowConverter::run()
{
    out_.reserve(list_.size() + list_.size() / 2);
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < list_.size()) {
        const char16_t c = list_[i].unicode();
        if (c != u'|' && c != u'@') {
            ++i;
            continue;
        }
        out_ += list_.sliced(copied, i - copied);
        if (c == u'|') {
            out_ += cellBreak_;
            ++i;
        } else {
            i = chainAt(i);
        }
        copied = i;
    }
    out_ += list_.sliced(copied);
    return std::move(out_);
}

// Writes the markers that start at the "@" at `at` and returns the position after them. A chain
// is a run of markers sharing their "@" signs; which of them take effect is settled per chain.
qsizetype RowConverter::chainAt(qsizetype at)
{
    QVarLengthArray<qsizetype, 8> bounds{at};  // the "@" signs of the chain
    QVarLengthArray<int, 8> kinds;             // the marker between two of them
    for (;;) {
        const qsizetype from = bounds.back() + 1;
        const qsizetype end = std::min(list_.size(), from + LongestName + 1);
        qsizetype next = from;
        while (next < end && list_[next] != u'@')
            ++next;
        const int kind = next < end ? MarkerAt(list_.sliced(from, next - from)) : -1;
        if (kind < 0)
            break;
        kinds.append(kind);
        bounds.append(next);
    }
    const qsizetype count = kinds.size();
    QVarLengthArray<bool, 8> taken(count, false);
    QVarLengthArray<bool, 9> used(count + 1, false);
    for (int kind = 0; kind < MarkerCount; ++kind) {
        for (qsizetype t = 0; t < count; ++t) {
            if (kinds[t] == kind && !used[t] && !used[t + 1])
                taken[t] = used[t] = used[t + 1] = true;
        }
    }
    for (qsizetype t = 0; t < count; ++t) {
        if (taken[t]) {
            out_ += replacement_[kinds[t]];
            continue;
        }
        if (!used[t])
            out_ += u'@';
        out_ += MarkerNames[kinds[t]];
    }
    if (!used[count])
        out_ += u'@';
    return bounds.back() + 1;
}

} // namespace

QString PriceMarker(int index)
{
    static const std::array<QString, 6> markers{
        QStringLiteral("@tele@"), QStringLiteral("@new@"), QStringLiteral("@ok@"),
        QStringLiteral("@no@"), QStringLiteral("@info@"), QStringLiteral("@noinfo@")};
    return index >= 0 && index < 6 ? markers[index] : QString();
}

QString PriceIconTag(const QString& path)
{
    return QStringLiteral("<IMG SRC=\"") + path + QStringLiteral("\" BORDER=0 WIDTH=32 HEIGHT=24>");
}

QString ConvertPriceRows(QStringView list, const PriceIcons& icons)
{
    return RowConverter(list, icons).run();
}

QString PriceListLegend(const PriceIcons& icons)
{
    QString legend = SiteLines(SiteText::LegendHead);
    const std::array<int, 5> order{PriceIcon::Tele, PriceIcon::Ok, PriceIcon::No, PriceIcon::Info,
                                   PriceIcon::New};
    for (int k = 0; k < 5; ++k) {
        legend += PriceIconTag(icons[order[k]]) + StringTable::text(SiteText::LegendTexts.first + k)
                  + QStringLiteral("\r\n");
    }
    return legend;
}

QString FirmPage(const QString& body, const QString& title, const QString& author)
{
    const QString frame = ExpandTemplate(
        SiteLines(SiteText::FirmPage),
        {{QStringLiteral("#posta#"), StringTable::text(SiteText::DesignerMail)},
         {QStringLiteral("#geocities#"), StringTable::text(SiteText::DesignerHome)}});
    return FillTemplate(frame, {{QStringLiteral("#autore#"), author},
                                {QStringLiteral("#titolo#"), title},
                                {SiteQuote, Quote},
                                {QStringLiteral("#testo#"), body}});
}

QString PriceListPage(QStringView list, const QString& title, const PriceIcons& icons,
                      QDate today, const QString& author)
{
    const QString table = FillTemplate(SiteLines(SiteText::PriceTable),
                                       {{QStringLiteral("#corpotabella#"), ConvertPriceRows(list, icons)},
                                        {QStringLiteral("#titolo2#"), title}});
    const QString body = QStringLiteral("<!-- inizio tabella -->\r\n") + table
                         + QStringLiteral("<!-- fine tabella-->\r\n") + PriceListLegend(icons)
                         + QStringLiteral("\r\n<P>Pagina aggiornata il ")
                         + today.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" da ") + author
                         + QStringLiteral("</P>\r\n");
    return FirmPage(body, title, author);
}
