#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// The page style sheet: one STYLE block in the head, built from rules that each give a group of
// tags a font list and a point size; and the small fixed block that removes link underlining.

// One configured tag group of the style dialog.
struct StyleRuleFields {
    QStringList fonts;  // the chosen fonts, in order
    QStringList tags;   // the selected tags, in list order
    QString size;       // the size as the dialog shows it ("12", "13,5")
};

// The tags the style dialog offers, before sorting.
QStringList StyleDialogTags();

// A point size written with the decimal separator of `locale`: "13,5" in Italian, "12" for 12.
QString PointSizeText(double points, const QLocale& locale);

// Why a tag group cannot be configured ("" when it can): no font chosen, or no tag selected.
QString StyleRuleProblem(const StyleRuleFields& fields);

// The tag group as the list of configured groups shows it: "H1, P".
QString StyleRuleTags(const StyleRuleFields& fields);

// One rule, five lines each ending in CR LF:
// "  H1, P {", "      text-decoration:none;", "      font-size:12pt;",
// "      font-family:Arial, Verdana;", "  }". Names and size are trimmed.
QString StyleRule(const StyleRuleFields& fields);

// The new block, ending in "</HEAD>": "<STYLE>", "<!--", the rules, an empty line, "//-->",
// "</STYLE>", "</HEAD>", joined by CR LF.
QString StyleBlock(const QStringList& rules);

// The document with its first style block (from the first "<STYLE" to the first "</STYLE>" after
// it, every copy of that exact run) removed and the new block put before every "</HEAD>".
// nullopt when the document has no "</HEAD>": there is nowhere to put the block, and the
// document is better left as it was than stripped of its old block.
std::optional<QString> WriteStyleBlock(const QString& document, const QStringList& rules);

// The fixed block of strings 812 to 818, one per line, CR LF between them.
QString UnderlineBlock();

enum class UnderlineOutcome { Inserted, StyleAlreadyPresent, NoTitle };

struct UnderlineResult {
    UnderlineOutcome outcome = UnderlineOutcome::NoTitle;
    QString text;  // the changed document when inserted, otherwise empty
};

// Puts `block` on the lines right after every "</TITLE>"; refuses a document that already has
// "<STYLE>" or has no "</TITLE>".
UnderlineResult RemoveLinkUnderline(const QString& document, const QString& block);
