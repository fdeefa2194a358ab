/*
 * Adds two entries to the workbench's tag editor table: one for FONT and one for BODY, the latter
 * with onTagsOnly set. Each editor opens its dialog filled from the tag under the caret. When the
 * dialog returns text, it builds a StartTagEdit from an old start tag and the new one. A cancelled
 * dialog gives nullopt, and so no edit.
 */
#include "style/StyleTagEditors.h"

#include "core/TagMerge.h"
#include "kit/TagEditors.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "style/BodyDialog.h"
#include "style/BodyMarkup.h"
#include "style/FontTagDialog.h"
#include "style/FontTagMarkup.h"

#include <QDialog>
#include <memory>
#include <utility>

namespace {

using Edit = std::optional<TagElementEdit>;

Edit editFont(Workbench& wb, const TagElement& element)
{
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<FontTagDialog>(wb.state, QString(), wb.dialogParent);
        d->setFields(FontFieldsFromTag(element.tokens));
        return d;
    });
    if (!result)
        return std::nullopt;
    // The old side of the edit is the tag rebuilt from its tokens by RewrittenFontTag, not the raw
    // start tag text.
    return StartTagEdit(element, RewrittenFontTag(element.tokens), FirstStartTag(*result));
}

// The page body dialog reads and rewrites a whole page: it gets a page of the one tag, and the
// tag it writes there is taken back.
Edit editBody(Workbench& wb, const TagElement& element)
{
    // mid(5) drops the five characters "<BODY" and keeps the attributes and ">". So `<BODY
    // bgcolor="#fff">` becomes the page's body line just as it was.
    const QString page = QStringLiteral("</HEAD>\r\n<BODY") + element.startTag.mid(5).toString() +
        QStringLiteral("\r\n</BODY>\r\n</HTML>");
    const auto read = ReadBodyColors(page);
    BodyFields shown;  // what the dialog shows at opening
    for (int i = 0; i < BodyColor::Count; ++i) {
        // The page colour counts as written even when the tag lacks it. This way `before` is built
        // from the same fields the dialog opens with, and can be compared with what it writes.
        shown.write[i] = read[i].found || i == BodyColor::Page;
        shown.colorText[i] = read[i].value.text;
    }
    const QString before = FirstStartTag(BodyTag(shown));
    const std::optional<QString> result = RunElementDialog(
        wb, [&] { return std::make_unique<BodyDialog>(wb.platform, page, wb.dialogParent); });
    // A result with no body tag in it is treated like a cancel.
    const QString after = result ? OldBodyTag(*result) : QString();
    if (after.isEmpty())
        return std::nullopt;
    return StartTagEdit(element, before, after);
}

}  // namespace

void installStyleTagEditors(Workbench& wb)
{
    TagEditors::Entry font;
    font.names = {QStringLiteral("FONT")};
    font.edit = editFont;
    wb.tagEditors.add(std::move(font));
    TagEditors::Entry body;
    body.names = {QStringLiteral("BODY")};
    body.edit = editBody;
    body.onTagsOnly = true;
    wb.tagEditors.add(std::move(body));
}
