#pragma once

#include "core/TagTokens.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

class ResultDialog;

class QDialog;
struct Workbench;

// Editing the element under the caret in the dialog that builds it. Each room registers an
// editor for the elements its dialogs write; the tag-editing command finds the element, asks
// the registry which editor takes it and makes the change the editor hands back, as one undo
// step. The command knows no dialog; an editor knows nothing of how the element was found.

// The element under the caret, read from a bounded window of the document. The views stay
// valid while the editor runs.
struct TagElement {
    TagTokens tokens;  // its start tag, split
    QStringView startTag;
    QStringView content;  // between its start and end tags; empty without an end tag
    QStringView endTag;   // empty when the window holds none
    QStringView whole;    // from the start tag to the end tag (the start tag without one)

    bool hasEndTag() const { return !endTag.isEmpty(); }
};

// What an editor changes: each piece given replaces that piece of the element. A piece equal
// to what the element has changes nothing.
struct TagElementEdit {
    std::optional<QString> element;  // the whole element; the other pieces are then not read
    std::optional<QString> startTag;
    std::optional<QString> content;
    std::optional<QString> endTag;
};

// Opens the element's dialog filled from the element. Nothing for Cancel; an editor that cannot
// edit this element tells the author why and hands back nothing.
using TagEditor = std::function<std::optional<TagElementEdit>(Workbench&, const TagElement&)>;

class TagEditors {
public:
    struct Entry {
        QStringList names;  // element names, upper case
        // Which tags of those names the editor takes (by TYPE, by attribute); none: every one.
        std::function<bool(const TagTokens&)> accepts;
        TagEditor edit;
        // Enclosing elements the author may edit instead, offered in a menu (a cell's row and
        // table).
        QStringList alternatives;
        // Found only with the caret on one of its tags, not anywhere in its content (BODY,
        // whose content is the whole page).
        bool onTagsOnly = false;
    };

    void add(Entry entry);
    // The editor that takes `tag`, null when none does.
    const Entry* find(const TagTokens& tag) const;
    // The names of the elements found anywhere in their content, or only on their tags.
    QStringList names(bool onTagsOnly) const;

private:
    QList<Entry> entries_;
};

// Runs a dialog that hands back the element it built: that text when the dialog was accepted
// with one, nothing otherwise.
std::optional<QString> RunElementDialog(Workbench& wb,
                                        const std::function<std::unique_ptr<ResultDialog>()>& make);

// The usual edit: the start tag the dialog wrote from the fields as read (`before`) and the one
// it wrote after OK (`after`) give the change, which goes into the element's own start tag. An
// attribute named in `ignored` is left as it is.
TagElementEdit StartTagEdit(const TagElement& element, const QString& before, const QString& after,
                            const QStringList& ignored = {});

// A message box of the tag-editing command: "Modifica tag".
void TellTagEdit(Workbench& wb, const QString& text);
