/*
 * Keeps the registry of element editors and the helpers those editors share. find compares the
 * upper-cased tag name with each entry in the order added and returns the first whose accepts test
 * passes or is missing. names gathers the entry names for one onTagsOnly value, without repeats.
 * RunElementDialog runs a caller-made dialog through the platform layer, and StartTagEdit merges a
 * before/after start-tag pair into the element's own start tag.
 */
#include "kit/TagEditors.h"

#include "core/TagMerge.h"
#include "kit/ResultDialog.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QDialog>
#include <memory>
#include <utility>

void TagEditors::add(Entry entry)
{
    entries_.append(std::move(entry));
}

const TagEditors::Entry* TagEditors::find(const TagTokens& tag) const
{
    // Entry names are stored upper case, so a tag read as "td" matches "TD".
    const QString name = tag.name.toUpper();
    for (const Entry& e : entries_) {
        if (e.names.contains(name) && (!e.accepts || e.accepts(tag)))
            return &e;
    }
    return nullptr;
}

QStringList TagEditors::names(bool onTagsOnly) const
{
    QStringList all;
    for (const Entry& e : entries_) {
        if (e.onTagsOnly != onTagsOnly)
            continue;
        for (const QString& name : e.names) {
            if (!all.contains(name))
                all << name;
        }
    }
    return all;
}

std::optional<QString> RunElementDialog(Workbench& wb,
                                        const std::function<std::unique_ptr<ResultDialog>()>& make)
{
    const std::unique_ptr<ResultDialog> dialog = make();
    if (wb.platform.runDialog(*dialog) != QDialog::Accepted)
        return std::nullopt;
    const std::optional<QString>& result = dialog->resultText();
    // An accepted dialog with empty text is treated like Cancel.
    if (!result || result->isEmpty())
        return std::nullopt;
    // The text is copied into the return value before the unique_ptr destroys the dialog that
    // holds it.
    return result;
}

TagElementEdit StartTagEdit(const TagElement& element, const QString& before, const QString& after,
                            const QStringList& ignored)
{
    TagElementEdit edit;
    // With an empty `after` the start tag stays unset, so the edit changes nothing.
    if (!after.isEmpty())
        edit.startTag = MergeTag(element.startTag, before, after, ignored);
    return edit;
}

void TellTagEdit(Workbench& wb, const QString& text)
{
    wb.platform.messageBox(wb.dialogParent, QStringLiteral("Modifica tag"), text,
                           Platform::Icon::Information, Platform::Buttons::Ok);
}
