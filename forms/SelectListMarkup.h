#pragma once

#include "core/TagTokens.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The SELECT element of a form and the options the author enters for it.

// The options entered so far: two parallel lists, entry i of `values` is the value of entry i
// of `texts`. Options added without values leave `values` shorter; a text beyond its end has an
// empty value.
class SelectListEntries {
public:
    // Appends an option: the value only when values are being entered, the text always (an
    // empty text is an empty option).
    void add(const QString& value, const QString& text, bool withValue);

    const QStringList& values() const { return values_; }
    const QStringList& texts() const { return texts_; }

private:
    QStringList values_;
    QStringList texts_;
};

struct SelectListFields {
    bool comboBox = false;   // a drop-down box instead of a list box
    QString name;            // trimmed
    QString rows;            // visible rows of a list box, trimmed
    bool withValues = true;  // options carry VALUE
    QString position;        // the pre-selected option, counted from 0; "" is the first
};

// Whether OK can build: a name that is not blank.
bool SelectListHasName(const SelectListFields& fields);

// The pre-selected position of a position text: "" is 0, digits their number, anything else -1
// (no option).
int PreselectedPosition(const QString& position);

// The opening line, one "   <OPTION ...>" line per text and "</SELECT>", every line ending in
// CR LF. Values and texts are written as typed; a list box without a row count gets no SIZE.
QString SelectListText(const SelectListFields& fields, const SelectListEntries& entries);

// The row to select in the other list when `clicked` is clicked in one list and the other holds
// `otherCount` rows: the same row, or -1 (clear the other list) when it has no such row.
int PairedRow(int clicked, int otherCount);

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
