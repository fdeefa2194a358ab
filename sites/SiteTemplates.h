#pragma once

#include "core/TemplateFill.h"

#include <QString>
#include <array>
#include <initializer_list>

// Numbered template lines of the two client sites. "^@" stands for a double quote and
// "#name#" for a value; the generators take every number from the ranges below, so the one
// list tells which lines must exist.
struct LineRange {
    int first;
    int last;
};

namespace SiteText {
// Municipality site
inline constexpr LineRange Head{9100, 9138};
inline constexpr LineRange AddressFooter{9150, 9155};
inline constexpr LineRange ShortFooter{9156, 9158};
inline constexpr LineRange FooterClose{9153, 9155};
inline constexpr LineRange IndexBody{9200, 9234};
inline constexpr LineRange IndexBodyOpening{9200, 9201};
inline constexpr LineRange DataBody{9250, 9274};
inline constexpr LineRange DataBodyOpening{9250, 9251};
inline constexpr int DesignerHome = 9300;
inline constexpr int DesignerMail = 9301;
inline constexpr int DataPageBody = 9302;
inline constexpr LineRange RelogoScript{9310, 9314};
inline constexpr LineRange HomeLinkTable{9350, 9354};
inline constexpr LineRange StampalinksScript{9360, 9369};
inline constexpr int ScriptOpen = 9360;
inline constexpr int ScriptClose = 9369;
inline constexpr int StampalinksCall = 9370;
inline constexpr int HomerDefault = 9371;

// Price-list site
inline constexpr LineRange PriceTable{9320, 9327};
inline constexpr int RowStart = 9331;
inline constexpr int StatusCellEnd = 9332;
inline constexpr int PriceCellStart = 9333;
inline constexpr int InfoCellStart = 9334;
inline constexpr int RowEnd = 9335;
inline constexpr LineRange LegendHead{9340, 9341};
inline constexpr LineRange LegendTexts{9342, 9346};
inline constexpr LineRange FirmPage{9400, 9454};

// Every range above, for checking that the string table holds them all.
inline constexpr auto All = std::to_array<LineRange>({Head,
                                                      AddressFooter,
                                                      ShortFooter,
                                                      FooterClose,
                                                      IndexBody,
                                                      IndexBodyOpening,
                                                      DataBody,
                                                      DataBodyOpening,
                                                      {DesignerHome, DesignerHome},
                                                      {DesignerMail, DesignerMail},
                                                      {DataPageBody, DataPageBody},
                                                      RelogoScript,
                                                      HomeLinkTable,
                                                      StampalinksScript,
                                                      {ScriptOpen, ScriptOpen},
                                                      {ScriptClose, ScriptClose},
                                                      {StampalinksCall, StampalinksCall},
                                                      {HomerDefault, HomerDefault},
                                                      PriceTable,
                                                      {RowStart, RowStart},
                                                      {StatusCellEnd, StatusCellEnd},
                                                      {PriceCellStart, PriceCellStart},
                                                      {InfoCellStart, InfoCellStart},
                                                      {RowEnd, RowEnd},
                                                      LegendHead,
                                                      LegendTexts,
                                                      FirmPage});
}  // namespace SiteText

// The quote marker of the site templates.
inline const QString SiteQuote = QStringLiteral("^@");

// Lines `range.first` to `range.last` of the string table, each followed by CR LF.
QString SiteLines(LineRange range);
// The given lines, in this order, each followed by CR LF.
QString SiteLines(std::initializer_list<int> numbers);

// `text` with each step applied in turn over the whole text, so that a line put in by one step
// is filled by the steps after it. Only for values taken from the string table: what the author
// typed goes in with FillTemplate, after these steps, and is never scanned again.
QString ExpandTemplate(QString text, std::initializer_list<TemplateRule> steps);
