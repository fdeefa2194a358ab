#include "style/DocInitMarkup.h"

#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "core/TextOps.h"

namespace {
constexpr int FirstLine = 800;
constexpr int LastLine = 811;
} // namespace

QString DocInitSkeleton(const DocInitFields& fields)
{
    QString skeleton;
    for (int n = FirstLine; n <= LastLine; ++n)
        skeleton += StringTable::text(n) + QStringLiteral("\r\n");

    // Markers before values: a "%" typed into a field must survive.
    skeleton = QuoteMarker::Resolve(skeleton);
    skeleton = ReplaceAll(QStringLiteral("AutoreDoc"), skeleton, fields.author);
    skeleton = ReplaceAll(QStringLiteral("TitoloDoc"), skeleton, fields.title);
    skeleton = ReplaceAll(QStringLiteral("DescrDoc"), skeleton, fields.description);
    skeleton = ReplaceAll(QStringLiteral("ParoleChiave"), skeleton, fields.keywords);
    return skeleton;
}
