#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <span>
#include <utility>

// Builds markup from stored templates and what the author typed. Marker characters ("%", "$",
// "@", "^@") and placeholder words (" FUNZIONE", "#paese#") belong to the templates only: they
// are resolved in the template text, and the values that take their place are written verbatim
// and never scanned again. A "%" in a typed URL or width stays a "%".

// One rule: every `key` in the template becomes `value`.
struct TemplateRule {
    QString key;
    QString value;
};

// `tmpl` with each rule applied in one left-to-right pass. At each position the first rule (in
// the order given) whose key starts there wins; the replacement is copied and the scan goes on
// after the key, so a value is never searched again. Empty keys match nothing. Linear in the
// length of the template (times the number of rules).
QString FillTemplate(QStringView tmpl, std::initializer_list<TemplateRule> rules);
QString FillTemplate(QStringView tmpl, std::span<const TemplateRule> rules);

// Markup assembled piece by piece: template pieces have their marker turned into a double
// quote, typed values go in as they are. A value that lands between the template's double
// quotes has its own double quotes written as "&quot;", so it cannot end the attribute early;
// everything else in it stays as typed.
//
//   TemplateText t(QStringLiteral("$"));
//   t.tmpl(u"<TABLE WIDTH=$").value(width).tmpl(u"$>");
class TemplateText {
public:
    explicit TemplateText(QString marker = QStringLiteral("%"));

    // A template piece: every marker becomes a double quote.
    TemplateText& tmpl(QStringView piece);
    // A typed value, verbatim (but for "&quot;" inside a quoted attribute value).
    TemplateText& value(QStringView typed);

    const QString& text() const { return text_; }
    QString take() { return std::move(text_); }

private:
    QString marker_;
    QString text_;
    bool inQuotes_ = false;  // the template pieces so far opened a quoted value
};
