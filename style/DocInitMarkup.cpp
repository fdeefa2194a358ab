#include "style/DocInitMarkup.h"

#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "core/TemplateFill.h"
#include "core/TextOps.h"

namespace {
constexpr int FirstLine = 800;
constexpr int LastLine = 811;
}  // namespace

QString DocInitSkeleton(const DocInitFields& fields)
{
    QString skeleton;
    for (int n = FirstLine; n <= LastLine; ++n)
        skeleton += StringTable::text(n) + QStringLiteral("\r\n");

    // One pass over the template: a typed value is never scanned for markers or words again.
    return FillTemplate(skeleton,
                        {{QuoteMarker::Tag, QStringLiteral("\"")},
                         {QStringLiteral("AutoreDoc"), fields.author},
                         {QStringLiteral("TitoloDoc"), fields.title},
                         {QStringLiteral("DescrDoc"), fields.description},
                         {QStringLiteral("ParoleChiave"), fields.keywords}});
}
