#pragma once

#include "core/TagTokens.h"

#include <QString>
#include <QStringList>

// The text-entry elements of a form: text box, text area, password box, hidden field.

// The kinds, in the order of the dialog's options.
enum class TextFieldKind { TextBox = 0, TextArea = 1, Password = 2, Hidden = 3 };

struct TextFieldFields {
    TextFieldKind kind = TextFieldKind::TextBox;
    QString name;
    QString size;   // SIZE, or ROWS of a text area
    QString count;  // MAXLENGTH, or COLS of a text area
    QString text;   // initial text
    QString event;  // "onChange"...; "" or "<nessuno>" for none
    QString function;
    bool wrapInForm = false;
};

// The element, built from "<INPUT TYPE=TEXT NAME SIZE MAXLENGHT VALUE EVENTO>" by kind; no
// field is trimmed and every typed value is written as typed. A size, length, row or column
// count left blank leaves its attribute out. A text area gets its initial text as content and a
// closing tag, and no VALUE.
QString TextFieldTag(const TextFieldFields& fields);

// How the dialog's fields look for a kind.
struct TextFieldKindRule {
    QString sizeLabel;   // "Dimensioni" or "Numero Righe"
    QString countLabel;  // "Numero di Caratteri" or "Numero Colonne"
    bool sizeEnabled;
    bool countEnabled;
    bool textEnabled;
};
TextFieldKindRule RuleForTextFieldKind(TextFieldKind kind);

// The event list offered for a kind, first entry "<nessuno>".
QStringList TextFieldEvents(TextFieldKind kind);

// A TEXTAREA, or an INPUT of TYPE text, password or hidden (or none).
bool IsTextFieldTag(const TagTokens& tag);
// The tag read back into the dialog's fields (what the dialog cannot show stays out); a text
// area's initial text is its content, which the caller passes. And the start tag the dialog
// writes from them unchanged.
TextFieldFields TextFieldFieldsFromTag(const TagTokens& tag, const QString& content = {});
QString RewrittenTextFieldTag(const TagTokens& tag, const QString& content = {});
