#pragma once

#include <QString>
#include <array>

// What the pages of the two client sites are made from, kept while the program runs: the
// municipality's data as "Dati Comune" last stored them, and the five icons of a price list.
struct SiteData {
    std::array<QString, 10> municipality;
    std::array<QString, 5> priceIcons = {
        QStringLiteral("../images/tele.gif"), QStringLiteral("../images/ok.gif"),
        QStringLiteral("../images/no.gif"), QStringLiteral("../images/info.gif"),
        QStringLiteral("../images/new.gif")};
};
