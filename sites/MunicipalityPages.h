#pragma once

#include <QString>
#include <array>

// The record of one municipality, as the data dialog stores it: name, file base name for its
// pictures, inhabitants, altitude, area, distances from Lecce, Maglie, Gallipoli and Leuca, and
// the emblem flag ("1" when the emblem picture is missing, "0" otherwise, "" before any entry).
using MunicipalityRecord = std::array<QString, 10>;

namespace Municipality {
constexpr int Name = 0;
constexpr int FileBase = 1;
constexpr int NoEmblem = 9;
}  // namespace Municipality

// The fields of the standard page dialog.
struct StandardPageFields {
    QString title;
    QString keywords;
    QString homer;         // picture of the link back to the site menu
    int charSize = 10;     // 10, 11 or 12 points
    bool relogo = false;   // reload the logo frame when the page opens
    bool home = false;     // link table back to the site menu
    bool links = false;    // sponsor link script
    bool sponsor = false;  // short footer
};

// The three navigation boxes of the standard page dialog after a click on one of them: the
// sponsor link script excludes the other two.
struct StandardPageNavigation {
    bool relogo = false;
    bool home = false;
    bool links = false;
};
StandardPageNavigation ApplyNavigationRules(StandardPageNavigation choice);

// The index page of a municipality from its record.
QString MunicipalityIndexPage(const MunicipalityRecord& record);
// The data page (figures and distances) of a municipality from its record.
QString MunicipalityDataPage(const MunicipalityRecord& record);
// `document` wrapped into the site's page frame. The title, keywords, picture path and the
// document go in as typed.
QString MunicipalityStandardPage(const StandardPageFields& fields, const QString& document);
// The page footer inserted at the caret: the short one, or the one with the addresses that also
// closes the page.
QString MunicipalityFooter(bool withAddresses);
