#pragma once

#include "elements/ImageMarkup.h"
#include "elements/LinkMarkup.h"
#include "elements/RuleMarkup.h"
#include "elements/TableMarkup.h"
#include "forms/FormMarkup.h"
#include "forms/SelectListMarkup.h"
#include "forms/TextFieldMarkup.h"
#include "style/FontTagMarkup.h"
#include "tagedit/TagTokens.h"

#include <QString>
#include <QStringList>
#include <optional>

// A start tag read back into the fields of the dialog that builds it. Only what the dialog can
// show is read: a value it cannot show stays out of the fields, so the dialog's own tag lacks it
// too and the attribute is kept as it is.

// Which dialog edits the tag: by element name, and for INPUT by TYPE.
enum class TagDialog {
    None,
    Link,
    Anchor,
    Image,
    Paragraph,
    Font,
    Form,
    CommandButton,
    ChoiceButton,
    TextField,
    Table,
    TableRow,
    TableCell,
    Rule,
    List,
    Body,
    Select,
    Frameset
};
TagDialog DialogForTag(const TagTokens& tag);

LinkFields LinkFieldsFromTag(const TagTokens& tag);
ImageFields ImageFieldsFromTag(const TagTokens& tag);
// The index of the paragraph dialog's alignment option.
int ParagraphAlignFromTag(const TagTokens& tag);
FontTagFields FontFieldsFromTag(const TagTokens& tag);
FormTagFields FormFieldsFromTag(const TagTokens& tag);
CommandButtonFields CommandButtonFieldsFromTag(const TagTokens& tag);
ChoiceButtonFields ChoiceButtonFieldsFromTag(const TagTokens& tag);
// A text area's initial text is its content, which the caller passes.
TextFieldFields TextFieldFieldsFromTag(const TagTokens& tag, const QString& content = {});

// The table dialog edits a table's own tag, and the alignment and width of a row or a cell.
TableFields TableFieldsFromTag(const TagTokens& tag);
RuleFields RuleFieldsFromTag(const TagTokens& tag);
// The tag of kind `dialog` (TABLE, TR or TD) in a table dialog's text.
QString TableDialogTag(TagDialog dialog, const QString& tableText);

// The entries of a list's content: the text of each LI, trimmed. Nothing when the content is not
// a plain run of items the list dialog could write (a nested list, text before the first item).
std::optional<QStringList> ListItems(QStringView content);

// The options of a selection list's content and the fields of its tag; nothing when the content
// is not a plain run of OPTION elements. With no option pre-selected the position reads "-",
// which selects none.
struct SelectOptions {
    SelectListEntries entries;
    bool withValues = false;
    QString position;
};
std::optional<SelectOptions> SelectOptionsOf(QStringView content);
SelectListFields SelectFieldsFromTag(const TagTokens& tag, const SelectOptions& options);

// A frameset element's lines for the frameset dialog: blank lines left out, a closing
// "</FRAMESET>" spelt as the dialog spells it so that it is not closed twice.
QStringList FramesetLinesOf(QStringView element);

// The start tag the dialog builds from the fields: the tag to compare its result with.
QString DialogStartTag(TagDialog dialog, const TagTokens& tag, const QString& content = {});
