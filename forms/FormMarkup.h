#pragma once

#include "core/TagTokens.h"

#include <QString>

// The form tag, the command button and the option and check buttons of the form toolbar.
// Typed values go into the markup verbatim: a "%" or a placeholder word in a field stays as typed.

// The element between "<FORM>" and "</FORM>" lines (CR LF), or alone, with no line break after.
QString WrapInForm(const QString& element, bool wrap);

enum class FormMethod { None, Get, Post };

struct FormTagFields {
    QString name;  // "" gives Form1; not trimmed, a blank is a name
    FormMethod method = FormMethod::None;
    QString action;  // "" for none
};

// <FORM NAME="Form1" METHOD="POST" ACTION="cgi-bin/invia">, an empty line, </FORM>.
QString FormTag(const FormTagFields& fields);

// The command button kinds, in the order of the dialog's options.
enum class ButtonKind { Standard = 0, Mail = 1, Submit = 2, Reset = 3 };

struct CommandButtonFields {
    ButtonKind kind = ButtonKind::Standard;
    QString name;      // trimmed; unused by submit and reset
    QString caption;   // the text shown on the button, trimmed
    QString function;  // script call, or the e-mail address of the mail kind; trimmed
    bool wrapInForm = false;
};

// <INPUT TYPE="button" NAME="invia" VALUE="Invia" onClick="controlla()">, or the submit and
// reset buttons with their caption only.
QString CommandButtonTag(const CommandButtonFields& fields);

// How the dialog's fields look for a kind.
struct ButtonKindRule {
    bool nameEnabled;
    QString functionLabel;  // "Funzione da eseguire" or "Indirizzo E-mail"
    bool functionEnabled;
};
ButtonKindRule RuleForButtonKind(ButtonKind kind);

// The option button ("radio") and the check box of a form.
enum class ChoiceKind { Radio, Check };

struct ChoiceButtonFields {
    ChoiceKind kind = ChoiceKind::Radio;
    QString name;   // trimmed
    QString value;  // trimmed
    QString label;  // written after the element, verbatim; "" for none
    bool checked = false;
    bool wrapInForm = false;
};

// <INPUT TYPE="radio" NAME="colore" VALUE="rosso" CHECKED> Rosso
QString ChoiceButtonTag(const ChoiceButtonFields& fields);

// Tags of the form builder read back into their dialogs' fields (what a dialog cannot show stays
// out), and the start tags the dialogs write from them unchanged.
FormTagFields FormFieldsFromTag(const TagTokens& tag);
QString RewrittenFormTag(const TagTokens& tag);
// INPUT of TYPE button, submit or reset.
bool IsCommandButtonTag(const TagTokens& tag);
CommandButtonFields CommandButtonFieldsFromTag(const TagTokens& tag);
QString RewrittenCommandButtonTag(const TagTokens& tag);
// INPUT of TYPE radio or checkbox.
bool IsChoiceButtonTag(const TagTokens& tag);
ChoiceButtonFields ChoiceButtonFieldsFromTag(const TagTokens& tag);
QString RewrittenChoiceButtonTag(const TagTokens& tag);
