/*
 * Assembles the HTML of the municipality site from string-table lines fetched with `SiteLines` and
 * from markers. It builds the index page and the data page from a `MunicipalityRecord`, the
 * standard page around a given document, and a footer. Each builder first expands the markers of
 * the table lines through `ExpandCommon` or `ExpandAddresses`. It then calls `FillTemplate` for
 * the typed values and the `SiteQuote` marker. `ApplyNavigationRules` holds the box rule the
 * standard page dialog uses.
 */
#include "sites/MunicipalityPages.h"

#include "core/StringTable.h"
#include "sites/SiteTemplates.h"

namespace {

const QString Quote = QStringLiteral("\"");

QString str(int number)
{
    return StringTable::text(number);
}

// The designer's addresses of the footers.
QString ExpandAddresses(QString text)
{
    return ExpandTemplate(std::move(text),
                          {{QStringLiteral("#posta#"), str(SiteText::DesignerMail)},
                           {QStringLiteral("#geocities#"), str(SiteText::DesignerHome)}});
}

// The lines of a page that come from the string table, filled before the markers and the typed
// values, since 9301 and the scripts hold markers of their own.
QString ExpandCommon(QString text, const QString& charSize, const QString& relogo)
{
    // The order is #char#, then the designer addresses, then #relogo#, so the script passed as
    // `relogo` is inserted after those two steps.
    text = ExpandTemplate(std::move(text), {{QStringLiteral("#char#"), charSize}});
    return ExpandTemplate(ExpandAddresses(std::move(text)), {{QStringLiteral("#relogo#"), relogo}});
}

QString HeadScript(const StandardPageFields& f)
{
    // When both flags are set, the relogo script wins over the links script.
    if (f.relogo)
        return SiteLines(SiteText::RelogoScript);
    if (f.links)
        return SiteLines(SiteText::StampalinksScript);
    return {};
}

QString Navigation(const StandardPageFields& f)
{
    // The home link table wins over the links call; with neither flag the page gets no navigation.
    if (f.home)
        return SiteLines(SiteText::HomeLinkTable);
    if (f.links)
        return SiteLines({SiteText::ScriptOpen, SiteText::StampalinksCall, SiteText::ScriptClose});
    return {};
}

QString Footer(bool sponsor)
{
    // Without the sponsor there is the address footer; with it, the short footer followed by the
    // closing lines.
    if (!sponsor)
        return SiteLines(SiteText::AddressFooter);
    return SiteLines(SiteText::ShortFooter) + SiteLines(SiteText::FooterClose);
}

}  // namespace

StandardPageNavigation ApplyNavigationRules(StandardPageNavigation choice)
{
    if (choice.links)
        choice.relogo = choice.home = false;
    return choice;
}

QString MunicipalityIndexPage(const MunicipalityRecord& record)
{
    QString page = SiteLines(SiteText::Head) + SiteLines(SiteText::IndexBody) +
        SiteLines(SiteText::AddressFooter);
    // The emblem marker is replaced before `#filpaese#` is filled. Otherwise a file base "abc"
    // would turn it into "abc3.gif" instead of the fixed picture.
    if (record[Municipality::NoEmblem] == QStringLiteral("1"))
        page = ExpandTemplate(
            page, {{QStringLiteral("#filpaese#3.gif"), QStringLiteral("../img/stemmand.gif")}});
    // The index page uses 11 points and always carries the relogo script.
    page = ExpandCommon(page, QStringLiteral("11"), SiteLines(SiteText::RelogoScript));
    return FillTemplate(page,
                        {{SiteQuote, Quote},
                         {QStringLiteral("#paese#"), record[Municipality::Name]},
                         {QStringLiteral("#filpaese#"), record[Municipality::FileBase]}});
}

QString MunicipalityDataPage(const MunicipalityRecord& r)
{
    QString page = SiteLines(SiteText::Head) + SiteLines({SiteText::DataPageBody}) +
        SiteLines(SiteText::DataBody) + SiteLines(SiteText::AddressFooter);
    // The data page uses 10 points and gets an empty #relogo#.
    page = ExpandCommon(page, QStringLiteral("10"), QString());
    // Slots 2 to 8 are filled by position, in the order of the data dialog's fields.
    return FillTemplate(page,
                        {{SiteQuote, Quote},
                         {QStringLiteral("#paese#"), r[0]},
                         {QStringLiteral("#filpaese#"), r[1]},
                         {QStringLiteral("#abitanti#"), r[2]},
                         {QStringLiteral("#slm#"), r[3]},
                         {QStringLiteral("#kmq#"), r[4]},
                         {QStringLiteral("#lecce#"), r[5]},
                         {QStringLiteral("#maglie#"), r[6]},
                         {QStringLiteral("#gallipoli#"), r[7]},
                         {QStringLiteral("#leuca#"), r[8]}});
}

QString MunicipalityStandardPage(const StandardPageFields& f, const QString& document)
{
    // The frame is filled piece by piece; the title and the document go in between, untouched.
    const QString top = SiteLines(SiteText::Head) +
        SiteLines(f.relogo ? SiteText::IndexBodyOpening : SiteText::DataBodyOpening) +
        QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=0><TR><TD WIDTH=625>"
                       "<FONT FACE=^@Arial, Verdana^@ SIZE=2>\r\n<P><CENTER><H2>");
    // `Navigation` and `Footer` go into the bottom piece, so their markers are expanded along with
    // it.
    const QString bottom = QStringLiteral("\r\n</FONT></TD></TR></TABLE>\r\n") + Navigation(f) +
        Footer(f.sponsor);
    const QString charSize = QString::number(f.charSize);
    const QString script = HeadScript(f);
    auto fill = [&](const QString& piece) {
        // Here #paese# takes the typed keywords, not a municipality name.
        return FillTemplate(ExpandCommon(piece, charSize, script),
                            {{QStringLiteral("#paese#"), f.keywords},
                             {QStringLiteral("#homer#"), f.homer},
                             {SiteQuote, Quote}});
    };
    // Only `top` and `bottom` pass through `fill`.
    return fill(top) + f.title + QStringLiteral("</H2></CENTER></P>\r\n\r\n") + document +
        fill(bottom);
}

QString MunicipalityFooter(bool withAddresses)
{
    // Only the address footer gets the designer addresses expanded; both footers get their quote
    // marker filled.
    if (!withAddresses)
        return FillTemplate(SiteLines(SiteText::ShortFooter), {{SiteQuote, Quote}});
    return FillTemplate(ExpandAddresses(SiteLines(SiteText::AddressFooter)), {{SiteQuote, Quote}});
}
