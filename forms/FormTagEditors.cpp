/*
 * Registers the editors that reopen an existing FORM, INPUT, TEXTAREA or SELECT element in the
 * dialog that writes it, and turns the dialog's result into a TagElementEdit. Each editor reads
 * the element's tokens into fields and runs the dialog through RunElementDialog with those fields
 * preset. On a result it pairs two start tags from the same writer: the one the unchanged fields
 * give and the one the dialog returned. These go, with the element, to StartTagEdit or MergeTag.
 * Text areas and selection lists also carry their content across.
 */
#include "forms/FormTagEditors.h"

#include "core/TagMerge.h"
#include "forms/ChoiceButtonDialog.h"
#include "forms/CommandButtonDialog.h"
#include "forms/FormDialog.h"
#include "forms/FormMarkup.h"
#include "forms/OptionMerge.h"
#include "forms/SelectListDialog.h"
#include "forms/SelectListMarkup.h"
#include "forms/TextFieldDialog.h"
#include "forms/TextFieldMarkup.h"
#include "kit/TagEditors.h"
#include "kit/Workbench.h"

#include <memory>

namespace {

using Edit = std::optional<TagElementEdit>;

Edit editForm(Workbench& wb, const TagElement& element)
{
    // RunElementDialog gets a factory that returns the dialog already set up with the tag's
    // fields.
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<FormDialog>(wb.dialogParent);
        d->setFields(FormFieldsFromTag(element.tokens));
        return d;
    });
    // No result, no edit.
    if (!result)
        return std::nullopt;
    // The before tag is rewritten from the element's tokens rather than taken from the element
    // itself, so both tags passed come from FormTag.
    return StartTagEdit(element, RewrittenFormTag(element.tokens), FirstStartTag(*result));
}

Edit editCommandButton(Workbench& wb, const TagElement& element)
{
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<CommandButtonDialog>(wb.dialogParent);
        d->setFields(CommandButtonFieldsFromTag(element.tokens));
        return d;
    });
    if (!result)
        return std::nullopt;
    return StartTagEdit(element, RewrittenCommandButtonTag(element.tokens), FirstStartTag(*result));
}

Edit editChoiceButton(Workbench& wb, const TagElement& element)
{
    // Read before the dialog exists, because the kind is a constructor argument.
    const ChoiceButtonFields fields = ChoiceButtonFieldsFromTag(element.tokens);
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<ChoiceButtonDialog>(fields.kind, wb.dialogParent);
        d->setFields(fields);
        return d;
    });
    if (!result)
        return std::nullopt;
    return StartTagEdit(element, RewrittenChoiceButtonTag(element.tokens), FirstStartTag(*result));
}

// The content a text area's dialog wrote after its start tag, null when it wrote no element.
QString writtenContent(const QString& result, const QString& startTag)
{
    // Example: a start tag at 0 of length 10 and the last </ at 13 give the 3 characters at 10 to
    // 12. A missing start tag, or no </ after it, gives a null string.
    const qsizetype from = result.indexOf(startTag);
    const qsizetype to = result.lastIndexOf(QStringLiteral("</"));
    if (from < 0 || to < from + startTag.size())
        return {};
    return result.mid(from + startTag.size(), to - from - startTag.size());
}

// A text field, or a text area with its text as its content.
Edit editTextField(Workbench& wb, const TagElement& element)
{
    const bool textArea = IsWord(element.tokens.name, "TEXTAREA");
    // Only a text area with an end tag has content to pass; otherwise content is a null string.
    const QString content = textArea && element.hasEndTag() ? element.content.toString()
                                                            : QString();
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<TextFieldDialog>(wb.dialogParent);
        d->setFields(TextFieldFieldsFromTag(element.tokens, content));
        return d;
    });
    if (!result)
        return std::nullopt;
    const QString after = FirstStartTag(*result);
    // A text area's dialog also writes its text as VALUE: the content carries it.
    const QStringList ignored = textArea ? QStringList{QStringLiteral("VALUE")} : QStringList();
    TagElementEdit edit = StartTagEdit(element, RewrittenTextFieldTag(element.tokens, content),
                                       after, ignored);
    // The content changes only for a text area that has an end tag and a dialog start tag to find
    // in the result.
    if (textArea && element.hasEndTag() && !after.isEmpty()) {
        const QString newContent = writtenContent(*result, after);
        // Null means no element was written, so the old content stays.
        if (!newContent.isNull())
            edit.content = newContent;
    }
    return edit;
}

// A selection list: its tag takes what changed, and so do its options, one by one.
Edit editSelect(Workbench& wb, const TagElement& element)
{
    // An element without an end tag has no options to read and is handled like a list that cannot
    // be edited here.
    const std::optional<SelectOptions> options = element.hasEndTag()
        ? SelectOptionsOf(element.content)
        : std::nullopt;
    // The user is told the list must be edited by hand, and nothing changes.
    if (!options) {
        TellTagEdit(
            wb,
            QStringLiteral("La lista contiene altro oltre alle sue voci: va modificata a mano."));
        return std::nullopt;
    }
    const SelectListFields fields = SelectFieldsFromTag(element.tokens, *options);
    // The markup the dialog writes for the unchanged list, the before side of both merges below.
    const QString before = SelectListText(fields, options->entries);
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<SelectListDialog>(wb.platform, wb.dialogParent);
        d->setFields(fields, options->entries);
        return d;
    });
    if (!result)
        return std::nullopt;
    TagElementEdit edit;
    // The start tag and the option lines merge separately; each of the element's own parts takes
    // the difference between before and result.
    edit.startTag = MergeTag(element.startTag, FirstStartTag(before), FirstStartTag(*result));
    edit.content = MergeOptionLines(element.content, ElementContent(before),
                                    ElementContent(*result));
    return edit;
}

// accepts is left empty for FORM, TEXTAREA and SELECT.
TagEditors::Entry entry(const char* name, TagEditor edit,
                        std::function<bool(const TagTokens&)> accepts = {})
{
    TagEditors::Entry e;
    e.names = {QString::fromLatin1(name)};
    e.edit = std::move(edit);
    e.accepts = std::move(accepts);
    return e;
}

}  // namespace

void installFormTagEditors(Workbench& wb)
{
    TagEditors& editors = wb.tagEditors;
    editors.add(entry("FORM", editForm));
    // An INPUT goes to the dialog of its TYPE; an image or file field has none.
    editors.add(entry("INPUT", editCommandButton, IsCommandButtonTag));
    // INPUT has three entries, told apart by their TYPE tests: button, submit or reset; radio or
    // checkbox; and the types IsTextFieldTag accepts.
    editors.add(entry("INPUT", editChoiceButton, IsChoiceButtonTag));
    editors.add(entry("INPUT", editTextField, IsTextFieldTag));
    // TEXTAREA shares editTextField, which checks the element's name to handle its content.
    editors.add(entry("TEXTAREA", editTextField));
    editors.add(entry("SELECT", editSelect));
}
