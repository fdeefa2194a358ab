#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>

// The five status pictures of a price list, in the order of PriceIconPaths:
// tele, ok, no, info, new.
using PriceIcons = std::array<QString, 5>;

namespace PriceIcon {
constexpr int Tele = 0;
constexpr int Ok = 1;
constexpr int No = 2;
constexpr int Info = 3;
constexpr int New = 4;
}  // namespace PriceIcon

// The marker that "Ins. elemento" item `index` (0 to 5) inserts: "@tele@", "@new@", "@ok@",
// "@no@", "@info@", "@noinfo@"; "" for any other index.
QString PriceMarker(int index);

// "<IMG SRC="path" BORDER=0 WIDTH=32 HEIGHT=24>", the path as typed.
QString PriceIconTag(const QString& path);

// The list notation turned into table rows in one pass: a status marker opens a row with its
// picture, "|" separates description and price, "@info@" or "@noinfo@" closes the row. Only
// these markers and "|" are read; every other character, and the picture paths, are copied as
// they are.
QString ConvertPriceRows(QStringView list, const PriceIcons& icons);

// The legend of the five pictures, in the order tele, ok, no, info, new.
QString PriceListLegend(const PriceIcons& icons);

// The firm's page frame around `body`, with `title` as its heading and `author` in its head.
// Title, author and body go in as given and are never scanned for markers.
QString FirmPage(const QString& body, const QString& title, const QString& author);

// The whole price-list page: the table of the converted `list` under `title`, the legend and
// the update line with `today` and `author`, in the firm's page frame.
QString PriceListPage(QStringView list, const QString& title, const PriceIcons& icons, QDate today,
                      const QString& author);
