/*
 * Builds the firm price list page. `PriceListPage` fills the price table template with the rows
 * from `ConvertPriceRows` and the title, then appends the icon legend and an update line with the
 * date and author. `FirmPage` wraps that body in the firm frame, after expanding the designer's
 * addresses in it.
 */
#include "sites/PriceListPages.h"

#include "core/StringTable.h"
#include "sites/SiteTemplates.h"

namespace {

const QString Quote = QStringLiteral("\"");

}  // namespace

QString PriceMarker(int index)
{
    static const std::array<QString, 6> markers{
        QStringLiteral("@tele@"), QStringLiteral("@new@"),  QStringLiteral("@ok@"),
        QStringLiteral("@no@"),   QStringLiteral("@info@"), QStringLiteral("@noinfo@")};
    // Indexes outside 0 to 5 give an empty string.
    return index >= 0 && index < 6 ? markers[index] : QString();
}

QString PriceIconTag(const QString& path)
{
    return QStringLiteral("<IMG SRC=\"") + path + QStringLiteral("\" BORDER=0 WIDTH=32 HEIGHT=24>");
}

QString PriceListLegend(const PriceIcons& icons)
{
    QString legend = SiteLines(SiteText::LegendHead);
    // The legend order (Tele, Ok, No, Info, New) is not the icon index order, and the noinfo icon
    // has no legend line.
    const std::array<int, 5> order{PriceIcon::Tele, PriceIcon::Ok, PriceIcon::No, PriceIcon::Info,
                                   PriceIcon::New};
    for (int k = 0; k < 5; ++k) {
        // Line k pairs `icons[order[k]]` with string `LegendTexts.first + k`, so the legend texts
        // in the table must follow this same order.
        legend += PriceIconTag(icons[order[k]]) +
            StringTable::text(SiteText::LegendTexts.first + k) + QStringLiteral("\r\n");
    }
    return legend;
}

QString FirmPage(const QString& body, const QString& title, const QString& author)
{
    const QString frame = ExpandTemplate(
        SiteLines(SiteText::FirmPage),
        {{QStringLiteral("#posta#"), StringTable::text(SiteText::DesignerMail)},
         {QStringLiteral("#geocities#"), StringTable::text(SiteText::DesignerHome)}});
    return FillTemplate(frame,
                        {{QStringLiteral("#autore#"), author},
                         {QStringLiteral("#titolo#"), title},
                         {SiteQuote, Quote},
                         {QStringLiteral("#testo#"), body}});
}

QString PriceListPage(QStringView list, const QString& title, const PriceIcons& icons, QDate today,
                      const QString& author)
{
    const QString table = FillTemplate(
        SiteLines(SiteText::PriceTable),
        {{QStringLiteral("#corpotabella#"), ConvertPriceRows(list, icons)},
         {QStringLiteral("#titolo2#"), title}});
    const QString body = QStringLiteral("<!-- inizio tabella -->\r\n") + table +
        QStringLiteral("<!-- fine tabella-->\r\n") + PriceListLegend(icons) +
        QStringLiteral("\r\n<P>Pagina aggiornata il ") +
        today.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" da ") + author +
        QStringLiteral("</P>\r\n");
    return FirmPage(body, title, author);
}
