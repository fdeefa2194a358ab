/*
 * Checks a page with the tidy library and turns its messages into Italian problem reports.
 * CheckPage first runs NestingLimitLine, which follows open elements with the Nesting model and
 * stops with End::TooDeep where the depth passes the limit. Otherwise tidy reads the page as UTF-8
 * through PageSource, which checks the stop flag and the clock every 256 bytes. For each message,
 * collect filters it through italianTexts, the doctype rules for missing attributes and empty
 * elements, and the listing cap before adding it to the report. Once PageSource ends early,
 * collect drops every later message, and the report's end kind and line are taken from the source
 * after the parse.
 */
#include "assist/HtmlValidation.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>
#include <vector>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace {

// The messages kept, with their Italian text; the checker's arguments in order as %1, %2...
// A key that is not here is the library's advice, not a fault of the page for its doctype.
const QHash<QString, QString>& italianTexts()
{
    // Built once on first use; several keys share one text, such as the three bad-value keys,
    // which all take element, attribute and value as %1 to %3.
    static const QHash<QString, QString> t{
        {QStringLiteral("ANCHOR_NOT_UNIQUE"), QStringLiteral("%1: l'ancora \"%2\" è già definita")},
        {QStringLiteral("APOS_UNDEFINED"),
         QStringLiteral("l'entità &apos; esiste solo in XML e XHTML")},
        {QStringLiteral("ATTR_VALUE_NOT_LCASE"),
         QStringLiteral("%1: in XHTML il valore \"%2\" va scritto in minuscolo")},
        {QStringLiteral("ATTRIBUTE_IS_NOT_ALLOWED"),
         QStringLiteral("%1: l'attributo \"is\" non è ammesso in un elemento personalizzato")},
        {QStringLiteral("ATTRIBUTE_VALUE_REPLACED"),
         QStringLiteral("%1: l'attributo \"%2\" ha un valore non valido \"%3\"")},
        {QStringLiteral("BAD_ATTRIBUTE_VALUE"),
         QStringLiteral("%1: l'attributo \"%2\" ha un valore non valido \"%3\"")},
        {QStringLiteral("BAD_ATTRIBUTE_VALUE_REPLACED"),
         QStringLiteral("%1: l'attributo \"%2\" ha un valore non valido \"%3\"")},
        {QStringLiteral("BAD_CDATA_CONTENT"),
         QStringLiteral("\"</\" seguito da una lettera non è ammesso qui")},
        {QStringLiteral("BAD_SUMMARY_HTML5"),
         QStringLiteral("%1: l'attributo summary non esiste più in HTML5")},
        {QStringLiteral("BAD_SURROGATE_LEAD"),
         QStringLiteral("riferimento a un carattere non valido (surrogato UTF-16 isolato)")},
        {QStringLiteral("BAD_SURROGATE_PAIR"),
         QStringLiteral("riferimento a un carattere non valido (coppia di surrogati UTF-16)")},
        {QStringLiteral("BAD_SURROGATE_TAIL"),
         QStringLiteral("riferimento a un carattere non valido (surrogato UTF-16 isolato)")},
        {QStringLiteral("CANT_BE_NESTED"), QStringLiteral("%1 non può essere annidato")},
        {QStringLiteral("COERCE_TO_ENDTAG"),
         QStringLiteral("<%1> è probabilmente da scrivere </%2>")},
        {QStringLiteral("CONTENT_AFTER_BODY"),
         QStringLiteral("c'è del contenuto dopo la fine di <body>")},
        {QStringLiteral("CUSTOM_TAG_DETECTED"), QStringLiteral("%1 non è un elemento conosciuto")},
        {QStringLiteral("DISCARDING_UNEXPECTED"), QStringLiteral("%1 inatteso, ignorato")},
        {QStringLiteral("DOCTYPE_AFTER_TAGS"),
         QStringLiteral("<!DOCTYPE> non è ammesso dopo gli elementi")},
        {QStringLiteral("DUPLICATE_FRAMESET"), QStringLiteral("<frameset> ripetuto")},
        {QStringLiteral("ELEMENT_NOT_EMPTY"), QStringLiteral("%1 non è vuoto o non è chiuso")},
        {QStringLiteral("ELEMENT_VERS_MISMATCH_ERROR"),
         QStringLiteral("%1 non è disponibile in %2")},
        {QStringLiteral("ELEMENT_VERS_MISMATCH_WARN"),
         QStringLiteral("%1 non è disponibile in %2")},
        {QStringLiteral("FOUND_STYLE_IN_BODY"),
         QStringLiteral("<style> è ammesso solo dentro <head>")},
        {QStringLiteral("ID_NAME_MISMATCH"),
         QStringLiteral("%1: gli attributi id e name hanno valori diversi")},
        {QStringLiteral("ILLEGAL_NESTING"), QStringLiteral("%1 non può essere annidato")},
        {QStringLiteral("INSERTING_TAG"), QStringLiteral("manca <%1>, sottinteso")},
        {QStringLiteral("INVALID_ATTRIBUTE"),
         QStringLiteral("%1: il nome di attributo \"%2\" (valore \"%3\") non è valido")},
        {QStringLiteral("INVALID_NCR"),
         QStringLiteral("%1: il riferimento numerico %2 non è un carattere valido")},
        {QStringLiteral("INVALID_SGML_CHARS"),
         QStringLiteral("%1: il carattere di codice %2 non è ammesso")},
        {QStringLiteral("JOINING_ATTRIBUTE"), QStringLiteral("%1: l'attributo \"%2\" è ripetuto")},
        {QStringLiteral("MALFORMED_COMMENT"),
         QStringLiteral("un commento contiene due trattini di seguito")},
        {QStringLiteral("MALFORMED_COMMENT_DROPPING"),
         QStringLiteral("commento non valido: manca un trattino")},
        {QStringLiteral("MALFORMED_COMMENT_EOS"),
         QStringLiteral("il documento finisce prima della fine di un commento")},
        {QStringLiteral("MALFORMED_COMMENT_WARN"),
         QStringLiteral("un commento contiene due trattini di seguito")},
        {QStringLiteral("MALFORMED_DOCTYPE"),
         QStringLiteral("la dichiarazione <!DOCTYPE> non è valida")},
        {QStringLiteral("MISMATCHED_ATTRIBUTE_ERROR"),
         QStringLiteral("%1: l'attributo \"%2\" non è ammesso in %3")},
        {QStringLiteral("MISMATCHED_ATTRIBUTE_WARN"),
         QStringLiteral("%1: l'attributo \"%2\" non è ammesso in %3")},
        {QStringLiteral("MISSING_ATTR_VALUE"),
         QStringLiteral("%1: manca il valore dell'attributo \"%2\"")},
        {QStringLiteral("MISSING_ATTRIBUTE"), QStringLiteral("%1 senza l'attributo \"%2\"")},
        {QStringLiteral("MISSING_DOCTYPE"), QStringLiteral("manca la dichiarazione <!DOCTYPE>")},
        {QStringLiteral("MISSING_ENDTAG_BEFORE"), QStringLiteral("manca </%1> prima di %2")},
        {QStringLiteral("MISSING_ENDTAG_FOR"), QStringLiteral("manca </%1>")},
        {QStringLiteral("MISSING_QUOTEMARK"),
         QStringLiteral("%1: manca la virgoletta di chiusura di un attributo")},
        {QStringLiteral("MISSING_SEMICOLON"),
         QStringLiteral("l'entità \"%1\" non termina con ';'")},
        {QStringLiteral("MISSING_SEMICOLON_NCR"),
         QStringLiteral("il riferimento numerico \"%1\" non termina con ';'")},
        {QStringLiteral("MISSING_STARTTAG"), QStringLiteral("manca <%1>")},
        {QStringLiteral("MISSING_TITLE_ELEMENT"), QStringLiteral("manca l'elemento TITLE")},
        {QStringLiteral("MOVED_STYLE_TO_HEAD"),
         QStringLiteral("<style> è ammesso solo dentro <head>")},
        {QStringLiteral("NOFRAMES_CONTENT"),
         QStringLiteral("%1 non è dentro un elemento <noframes>")},
        // The checker names the end tag twice: it met </x> where it did not close the open
        // element.
        {QStringLiteral("NON_MATCHING_ENDTAG"),
         QStringLiteral("</%1> inatteso: non chiude l'elemento aperto")},
        {QStringLiteral("OBSOLETE_ELEMENT"), QStringLiteral("%1 è obsoleto: usare %2")},
        {QStringLiteral("PROPRIETARY_ATTR_VALUE"),
         QStringLiteral("%1: il valore \"%2\" non è standard")},
        {QStringLiteral("PROPRIETARY_ATTRIBUTE"),
         QStringLiteral("%1: l'attributo \"%2\" non è standard")},
        {QStringLiteral("PROPRIETARY_ELEMENT"), QStringLiteral("%1 non è standard")},
        {QStringLiteral("REMOVED_HTML5"), QStringLiteral("%1 non esiste più in HTML5")},
        {QStringLiteral("REPEATED_ATTRIBUTE"),
         QStringLiteral("%1: attributo \"%3\" ripetuto, ignorato il valore \"%2\"")},
        {QStringLiteral("REPLACING_ELEMENT"), QStringLiteral("%1 va sostituito da %2")},
        {QStringLiteral("REPLACING_UNEX_ELEMENT"),
         QStringLiteral("%1 inatteso: va sostituito da %2")},
        {QStringLiteral("SPACE_PRECEDING_XMLDECL"),
         QStringLiteral("ci sono spazi prima della dichiarazione XML")},
        {QStringLiteral("SUSPECTED_MISSING_QUOTE"),
         QStringLiteral("probabilmente manca una virgoletta nel valore di un attributo")},
        {QStringLiteral("TAG_NOT_ALLOWED_IN"), QStringLiteral("%1 non è ammesso dentro <%2>")},
        {QStringLiteral("TOO_MANY_ELEMENTS"), QStringLiteral("troppi elementi %1")},
        {QStringLiteral("TOO_MANY_ELEMENTS_IN"), QStringLiteral("troppi elementi %1 in <%2>")},
        {QStringLiteral("TRIM_EMPTY_ELEMENT"),
         QStringLiteral("%1 è vuoto ma deve avere un contenuto")},
        {QStringLiteral("UNEXPECTED_END_OF_FILE"),
         QStringLiteral("fine del file inattesa dentro %1")},
        {QStringLiteral("UNEXPECTED_END_OF_FILE_ATTR"),
         QStringLiteral("%1: il file finisce dentro gli attributi")},
        {QStringLiteral("UNEXPECTED_ENDTAG"), QStringLiteral("</%1> inatteso")},
        {QStringLiteral("UNEXPECTED_ENDTAG_ERR"), QStringLiteral("</%1> inatteso")},
        {QStringLiteral("UNEXPECTED_ENDTAG_IN"), QStringLiteral("</%1> inatteso dentro <%2>")},
        {QStringLiteral("UNEXPECTED_EQUALSIGN"),
         QStringLiteral("%1: '=' inatteso al posto del nome di un attributo")},
        {QStringLiteral("UNEXPECTED_GT"), QStringLiteral("%1: manca il '>' che chiude il tag")},
        {QStringLiteral("UNEXPECTED_QUOTEMARK"),
         QStringLiteral("%1: virgoletta inattesa o ripetuta")},
        {QStringLiteral("UNKNOWN_ELEMENT"), QStringLiteral("%1 non è un elemento conosciuto")},
        {QStringLiteral("UNKNOWN_ELEMENT_LOOKS_CUSTOM"),
         QStringLiteral("%1 non è un elemento conosciuto")},
        {QStringLiteral("UNKNOWN_ENTITY"),
         QStringLiteral("& non codificato o entità sconosciuta \"%1\"")},
        {QStringLiteral("USING_BR_INPLACE_OF"), QStringLiteral("%1 non è valido: si intende <br>")},
        {QStringLiteral("VENDOR_SPECIFIC_CHARS"),
         QStringLiteral("%1: il carattere di codice %2 non è ammesso")},
        {QStringLiteral("XML_ID_SYNTAX"), QStringLiteral("%1: l'ID \"%2\" non è un nome valido")},
    };
    return t;
}

// The names the checker gives to what is not an element.
QString italianArgument(const QString& argument)
{
    // Only these two argument strings are translated; element names, values and numbers pass
    // through unchanged.
    if (argument == u"plain text")
        return QStringLiteral("il testo");
    if (argument == u"XML declaration")
        return QStringLiteral("la dichiarazione XML");
    return argument;
}

QString bareName(const QString& element)
{
    // Removes every '<', '>' and '/' wherever they stand and lowercases, so "<TABLE>" and
    // "</table>" both give "table".
    QString name = element;
    name.remove(u'<').remove(u'>').remove(u'/');
    return name.toLower();
}

// A missing attribute is a fault only where the doctype requires it (a TABLE without SUMMARY
// is valid HTML 4.01: that is accessibility advice).
bool isRequiredAttribute(const QString& element, const QString& attribute, bool html5)
{
    static const QSet<QString> html4{
        QStringLiteral("img src"),        QStringLiteral("img alt"),
        QStringLiteral("area alt"),       QStringLiteral("script type"),
        QStringLiteral("style type"),     QStringLiteral("textarea rows"),
        QStringLiteral("textarea cols"),  QStringLiteral("form action"),
        QStringLiteral("map name"),       QStringLiteral("map id"),
        QStringLiteral("optgroup label"), QStringLiteral("applet width"),
        QStringLiteral("applet height"),  QStringLiteral("basefont size"),
        QStringLiteral("param name"),     QStringLiteral("bdo dir"),
        QStringLiteral("meta content")};
    static const QSet<QString> html5Only{
        QStringLiteral("img src"),        QStringLiteral("img alt"), QStringLiteral("area alt"),
        QStringLiteral("optgroup label"), QStringLiteral("bdo dir"), QStringLiteral("map name"),
        QStringLiteral("param name")};
    // Pairs are looked up as "element attribute": element "<IMG>" with attribute "ALT" gives "img
    // alt", which both sets hold.
    const QString pair = bareName(element) + u' ' + attribute.toLower();
    // Under HTML5 only the shorter set applies, so a FORM without ACTION is a fault only for other
    // doctypes.
    return html5 ? html5Only.contains(pair) : html4.contains(pair);
}

// Elements that may not be empty (an empty P or DIV is valid).
bool mustHaveContent(const QString& element)
{
    static const QSet<QString> names{
        QStringLiteral("ul"),    QStringLiteral("ol"),       QStringLiteral("dl"),
        QStringLiteral("dir"),   QStringLiteral("menu"),     QStringLiteral("table"),
        QStringLiteral("tr"),    QStringLiteral("thead"),    QStringLiteral("tbody"),
        QStringLiteral("tfoot"), QStringLiteral("select"),   QStringLiteral("optgroup"),
        QStringLiteral("map"),   QStringLiteral("frameset"), QStringLiteral("head")};
    // Any other name, such as p or div, makes collect drop TRIM_EMPTY_ELEMENT.
    return names.contains(bareName(element));
}

bool isHtml5(const QString& page)
{
    // "<!DOCTYPE html>" with nothing else: HTML5. No doctype: read as the program's own pages.
    const QStringView head = QStringView(page).left(4096);
    // Only the first 4096 characters are searched, without regard to case.
    const qsizetype at = head.indexOf(u"<!doctype", 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    const qsizetype close = head.indexOf(u'>', at);
    if (close < 0)
        return false;
    // at + 9 skips "<!doctype"; the rest up to '>' must be exactly "html" once trimmed, so a
    // doctype with a public identifier is not HTML5 here.
    return head.mid(at + 9, close - at - 9).trimmed().compare(u"html", Qt::CaseInsensitive) == 0;
}

QStringList argumentsOf(TidyMessage message)
{
    QStringList out;
    // Arguments come in order, so entry 0 fills %1; every argument adds exactly one entry, empty
    // for other types, so later numbers keep their place.
    TidyIterator it = tidyGetMessageArguments(message);
    while (it) {
        TidyMessageArgument arg = tidyGetNextMessageArgument(message, &it);
        switch (tidyGetArgType(message, &arg)) {
        case tidyFormatType_STRING:
            out << italianArgument(QString::fromUtf8(tidyGetArgValueString(message, &arg)));
            break;
        case tidyFormatType_INT:
            out << QString::number(tidyGetArgValueInt(message, &arg));
            break;
        case tidyFormatType_UINT:
            out << QString::number(tidyGetArgValueUInt(message, &arg));
            break;
        default:
            out << QString();
        }
    }
    return out;
}

// The page as the checker reads it: a byte at a time, ending early when the check is stopped
// or out of time. Between two reads the checker does work bounded by the nesting depth.
struct PageSource {
    QByteArray utf8;
    qsizetype pos = 0;
    int line = 1;  // of the next byte
    // Starting at 0, the first read already calls look().
    int untilLook = 0;
    // Points into CheckPage's limits and is read on every look().
    const ValidationLimits* limits = nullptr;
    std::function<qint64()> clock;
    // In the clock's milliseconds; reaching it gives OverBudget.
    qint64 deadline = 0;
    // Changed only by look(); running out of bytes alone leaves it Complete.
    ValidationReport::End end = ValidationReport::End::Complete;

    bool ended() const { return end != ValidationReport::End::Complete || pos >= utf8.size(); }

    void look()
    {
        // The stop flag is checked first, so a stopped check reports Stopped even when past its
        // deadline.
        if (limits->stop && limits->stop->load(std::memory_order_relaxed))
            end = ValidationReport::End::Stopped;
        else if (clock() >= deadline)
            end = ValidationReport::End::OverBudget;
    }
};

int TIDY_CALL sourceByte(void* data)
{
    auto* s = static_cast<PageSource*>(data);
    // Decremented before the test, so look() runs on read 1, then on reads 257, 513 and so on,
    // keeping clock calls rare.
    if (--s->untilLook <= 0) {
        s->untilLook = 256;
        s->look();
    }
    // Once ended, every read returns EndOfStream, which tidy takes as the end of input.
    if (s->ended())
        return int(EndOfStream);
    const char c = s->utf8[s->pos++];
    if (c == '\n')
        ++s->line;
    // Returned as unsigned so UTF-8 bytes above 127 come back as 128 to 255, not as negative
    // values.
    return uchar(c);
}

void TIDY_CALL sourceUnget(void* data, byte)
{
    auto* s = static_cast<PageSource*>(data);
    // Only bytes it was given come back.
    if (s->pos > 0 && s->utf8[--s->pos] == '\n')
        --s->line;
}

Bool TIDY_CALL sourceEnded(void* data)
{
    return static_cast<PageSource*>(data)->ended() ? yes : no;
}

struct Collector {
    ValidationReport* report = nullptr;
    const PageSource* source = nullptr;
    // The most problems kept; later ones only raise report->unlisted.
    int listed = 0;
    // Picks the attribute set isRequiredAttribute uses.
    bool html5 = false;
};

Bool TIDY_CALL collect(TidyMessage message)
{
    // The Collector is the app data CheckPage set on the document.
    auto* c = static_cast<Collector*>(tidyGetAppData(tidyGetMessageDoc(message)));
    // After an early end the checker closes what was open: those are not the page's faults.
    if (c->source->end != ValidationReport::End::Complete)
        return no;
    const TidyReportLevel level = tidyGetMessageLevel(message);
    // Error, bad-document and fatal levels become Error; warnings become Warning; info and other
    // levels are dropped.
    const bool error = level == TidyError || level == TidyBadDocument || level == TidyFatal;
    if (!error && level != TidyWarning)
        return no;
    const QString key = QString::fromUtf8(tidyGetMessageKey(message));
    if (!italianTexts().contains(key))
        return no;
    const QStringList arguments = argumentsOf(message);
    // Argument 0 is the element and 1 the attribute; value() gives an empty string for a missing
    // one, which matches no pair.
    if (key == u"MISSING_ATTRIBUTE" &&
        !isRequiredAttribute(arguments.value(0), arguments.value(1), c->html5))
        return no;
    if (key == u"TRIM_EMPTY_ELEMENT" && !mustHaveContent(arguments.value(0)))
        return no;
    // Counted after every filter, so unlisted counts only messages that would otherwise be listed.
    if (c->report->problems.size() >= c->listed) {
        ++c->report->unlisted;
        return no;
    }
    PageProblem p;
    p.line = tidyGetMessageLine(message);
    p.column = tidyGetMessageColumn(message);
    p.level = error ? PageProblem::Level::Error : PageProblem::Level::Warning;
    p.key = key;
    p.message = ItalianProblemText(p.key, arguments);
    c->report->problems.append(p);
    return no;  // nothing goes to the checker's own output
}

// The open elements as the checker would hold them, for NestingLimitLine.
class Nesting {
public:
    // P is 0 and TableId is 1, so p must be interned before table and before any other name.
    Nesting()
    {
        // Fixed ids for the names looked at by number.
        intern(QStringLiteral("p"));
        intern(QStringLiteral("table"));
    }

    // Includes inline elements the model reopened after closing their parent.
    int depth() const { return int(stack_.size()); }

    // A block that ends paragraphs first closes an open P; void and self-closed tags then open
    // nothing. Otherwise the nearest open element of the same group is closed, so a new LI closes
    // the previous LI through open inline elements or a P, but not through a UL.
    void start(const QString& name, bool selfClosed)
    {
        const int id = intern(name);
        const int k = kinds_[id];
        // count(P) spares the stack walk when no P is open.
        if ((k & ClosesP) && count(P))
            closeImplicitly(GroupP, Inline);
        if ((k & Void) || selfClosed)
            return;
        if (const int group = groupOf(k))
            closeImplicitly(group, crossedBy(group));
        // A tag already carried open into this block by the checker is not opened twice.
        if ((k & Inline) && !(k & Font) && reopened_[id] > 0) {
            // From the top down, the nearest reopened copy is taken as this tag and stops counting
            // as reopened.
            for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
                if (stack_[i].id == id && stack_[i].reopened) {
                    stack_[i].reopened = false;
                    --reopened_[id];
                    return;
                }
            }
        }
        push(id, false);
    }

    void end(const QString& name)
    {
        const int id = intern(name);
        // An end tag for an element that is not open changes nothing.
        if (!count(id))
            return;
        const int k = kinds_[id];
        bool crossedBlock = false;
        // From the top down, a match closes it and everything above it, unless an inline end tag
        // first had to pass a block; then only that one element is removed.
        for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
            const Open& e = stack_[i];
            if (e.id == id) {
                if (crossedBlock) {
                    // An inline end tag inside a block closes only its own element.
                    forget(e);
                    stack_.erase(stack_.begin() + i);
                } else {
                    closeFrom(i);
                }
                return;
            }
            const int ek = kinds_[e.id];
            // A Boundary stops the walk, except that </table> passes cells and captions, and a row
            // or section end tag passes cells; so </b> inside a TD whose B was opened outside it
            // closes nothing.
            if (ek & Boundary) {
                const bool crosses = (id == TableId && e.id != TableId) ||
                    ((k & RowOrSection) && (ek & Cell));
                if (!crosses)
                    return;
            }
            if ((k & Inline) && !(ek & Inline))
                crossedBlock = true;
        }
    }

private:
    // Flag bits for each name; bits from GroupShift up hold one group number.
    enum : int {
        Void = 1,
        Inline = 2,
        Font = 4,
        ClosesP = 8,
        Boundary = 16,  // TD, TH, CAPTION, TABLE: carried inline elements end there
        Cell = 32,
        RowOrSection = 64,
        Para = 128,
        Option = 256,
        Row = 512,
        GroupShift = 12,
    };
    // Group numbers start at 1 so that groupOf returning 0 means no group.
    enum : int {
        GroupP = 1,
        GroupA,
        GroupLi,
        GroupDd,
        GroupOption,
        GroupOptgroup,
        GroupTr,
        GroupCell,
        GroupSection,
        GroupColgroup
    };
    static constexpr int P = 0;
    static constexpr int TableId = 1;

    struct Open {
        int id;
        // Set for an element the model put back after closeFrom carried it out of its closed
        // parent.
        bool reopened;
    };

    static int groupOf(int kind) { return kind >> GroupShift; }

    // The kinds a closing search may pass. A TR closes an open TR through inline elements, P and
    // cells, and a THEAD or TBODY closes an open section through rows too. DT and DD share a
    // group, so each closes the other.
    static int crossedBy(int group)
    {
        switch (group) {
        case GroupLi:
        case GroupDd:
        case GroupCell:
            return Inline | Para;
        case GroupOptgroup:
            return Inline | Option;
        case GroupTr:
            return Inline | Para | Cell;
        case GroupSection:
            return Inline | Para | Cell | Row;
        default:
            return Inline;
        }
    }

    static int kindOf(const QString& name)
    {
        // Built once; a name in no list gets kind 0, which is crossed by no search and belongs to
        // no group. Some names gather several flags, such as table with ClosesP and Boundary.
        static const QHash<QString, int> kinds = [] {
            QHash<QString, int> k;
            for (const char* n :
                 {"area", "base", "basefont", "br", "col", "embed", "frame", "hr", "img", "input",
                  "isindex", "link", "meta", "param", "source", "track", "wbr"})
                k[QString::fromLatin1(n)] |= Void;
            for (const char* n :
                 {"a",     "abbr", "acronym", "b",      "bdo",   "big",  "cite", "code", "dfn",
                  "em",    "font", "i",       "kbd",    "label", "nobr", "q",    "s",    "samp",
                  "small", "span", "strike",  "strong", "sub",   "sup",  "tt",   "u",    "var"})
                k[QString::fromLatin1(n)] |= Inline;
            k[QStringLiteral("font")] |= Font;
            for (const char* n :
                 {"address", "blockquote", "center", "dir", "div",   "dl", "fieldset", "form",
                  "h1",      "h2",         "h3",     "h4",  "h5",    "h6", "hr",       "isindex",
                  "menu",    "noscript",   "ol",     "pre", "table", "ul"})
                k[QString::fromLatin1(n)] |= ClosesP;
            for (const char* n : {"td", "th", "caption", "table"})
                k[QString::fromLatin1(n)] |= Boundary;
            for (const char* n : {"tr", "thead", "tbody", "tfoot"})
                k[QString::fromLatin1(n)] |= RowOrSection;
            k[QStringLiteral("td")] |= Cell | (GroupCell << GroupShift);
            k[QStringLiteral("th")] |= Cell | (GroupCell << GroupShift);
            k[QStringLiteral("tr")] |= Row | (GroupTr << GroupShift);
            for (const char* n : {"thead", "tbody", "tfoot"})
                k[QString::fromLatin1(n)] |= GroupSection << GroupShift;
            k[QStringLiteral("p")] |= Para | (GroupP << GroupShift);
            k[QStringLiteral("a")] |= GroupA << GroupShift;
            k[QStringLiteral("li")] |= GroupLi << GroupShift;
            k[QStringLiteral("dt")] |= GroupDd << GroupShift;
            k[QStringLiteral("dd")] |= GroupDd << GroupShift;
            k[QStringLiteral("option")] |= Option | (GroupOption << GroupShift);
            k[QStringLiteral("optgroup")] |= GroupOptgroup << GroupShift;
            k[QStringLiteral("colgroup")] |= GroupColgroup << GroupShift;
            return k;
        }();
        return kinds.value(name);
    }

    // Ids are handed out densely in order of first use; kinds_, counts_ and reopened_ grow
    // together, so any id indexes all three.
    int intern(const QString& name)
    {
        const auto found = ids_.constFind(name);
        if (found != ids_.constEnd())
            return *found;
        const int id = int(kinds_.size());
        ids_.insert(name, id);
        kinds_.push_back(kindOf(name));
        counts_.push_back(0);
        reopened_.push_back(0);
        return id;
    }

    int count(int id) const { return counts_[id]; }

    void push(int id, bool reopened)
    {
        stack_.push_back({id, reopened});
        ++counts_[id];
        if (reopened)
            ++reopened_[id];
    }

    void forget(const Open& e)
    {
        // Only the counters change; the caller removes the entry from stack_.
        --counts_[e.id];
        if (e.reopened)
            --reopened_[e.id];
    }

    // Closes the nearest open element of `group`, looking down through elements of the kinds
    // `crossed` only.
    void closeImplicitly(int group, int crossed)
    {
        for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
            const int k = kinds_[stack_[i].id];
            if (groupOf(k) == group) {
                closeFrom(i);
                return;
            }
            // The first element neither of the group nor of a crossed kind ends the search with
            // nothing closed.
            if (!(k & crossed))
                return;
        }
    }

    // Closes the element at `from` and everything in it. The checker carries unclosed inline
    // elements into what follows, except out of a table cell; a FONT always, another only
    // when it is not open already.
    void closeFrom(qsizetype from)
    {
        // A member buffer reused so each call does not allocate afresh.
        std::vector<int>& carried = carried_;
        carried.clear();
        bool boundary = false;
        for (qsizetype i = from; i < qsizetype(stack_.size()); ++i) {
            const Open& e = stack_[i];
            boundary = boundary || (kinds_[e.id] & Boundary);
            // The element at from is never carried, only inline elements opened inside it.
            if (i > from && (kinds_[e.id] & Inline))
                carried.push_back(e.id);
            forget(e);
        }
        stack_.resize(from);
        // If any closed element is a Boundary, nothing is reopened.
        if (boundary)
            return;
        // Bottom-to-top order is kept: closing a P that holds B and FONT while an outer B is still
        // open reopens only the FONT; with no outer B both return, marked reopened.
        for (const int id : carried)
            if ((kinds_[id] & Font) || !count(id))
                push(id, true);
    }

    QHash<QString, int> ids_;
    std::vector<int> kinds_;
    std::vector<int> counts_;
    std::vector<int> reopened_;
    std::vector<Open> stack_;
    std::vector<int> carried_;
};

bool isNameChar(QChar c)
{
    // Unlike the name rule in HtmlScan.cpp, '.' also counts here.
    return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_' || c == u'.';
}

}  // namespace

// Reads the page with its own light tag reader, feeding Nesting, and returns the line of the '<'
// of the first start tag that makes the depth exceed limit, or 0 when none does.
int NestingLimitLine(const QString& page, int limit)
{
    const QStringView text(page);
    const qsizetype size = text.size();
    Nesting nesting;
    QString name;
    int line = 1;
    qsizetype counted = 0;  // newlines are counted up to here
    // Counts newlines only from the last position asked; called once, at the return, so the page
    // is counted at most once.
    const auto lineAt = [&](qsizetype at) {
        line += int(std::count(text.begin() + counted, text.begin() + at, u'\n'));
        counted = at;
        return line;
    };
    qsizetype i = 0;
    while (i < size) {
        const qsizetype open = text.indexOf(u'<', i);
        // A '<' as the last character, or later an unclosed comment, tag or SCRIPT, ends the scan
        // with 0.
        if (open < 0 || open + 1 >= size)
            break;
        const QChar next = text[open + 1];
        if (text.mid(open, 4) == u"<!--") {
            const qsizetype close = text.indexOf(u"-->", open + 4);
            if (close < 0)
                break;
            i = close + 3;
            continue;
        }
        const bool endTag = next == u'/';
        const qsizetype nameAt = open + (endTag ? 2 : 1);
        if (nameAt >= size || !text[nameAt].isLetter()) {
            // "<!DOCTYPE", "<?xml", a lone "<": nothing opens.
            i = open + 1;
            continue;
        }
        qsizetype nameEnd = nameAt;
        while (nameEnd < size && isNameChar(text[nameEnd]))
            ++nameEnd;
        // One buffer for every name: no allocation per tag.
        name.resize(nameEnd - nameAt);
        for (qsizetype c = nameAt; c < nameEnd; ++c)
            name[c - nameAt] = text[c].toLower();
        const qsizetype close = text.indexOf(u'>', nameEnd);
        if (close < 0)
            break;
        i = close + 1;
        if (endTag) {
            nesting.end(name);
            continue;
        }
        // "<BR/>", "<DIV />", "<IMG SRC="a"/>"; not the end of an unquoted value ("<A HREF=x/>").
        const bool selfClosed = text[close - 1] == u'/' &&
            (close - 1 == nameEnd || text[close - 2].isSpace() || text[close - 2] == u'"' ||
             text[close - 2] == u'\'');
        nesting.start(name, selfClosed);
        // With limit 2, three nested DIVs return the line of the third '<'.
        if (nesting.depth() > limit)
            return lineAt(open);
        if (name == u"script" || name == u"style") {
            // Their text is not markup.
            const qsizetype end = text.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
            if (end < 0)
                break;
            i = end;
        }
    }
    return 0;
}

QString ItalianProblemText(const QString& key, const QStringList& arguments)
{
    QString text = italianTexts().value(key);
    // An unknown key gives an empty text.
    if (text.isEmpty())
        return {};
    // Numbered placeholders: an argument that holds "%1" is not read again.
    for (int i = 0; i < arguments.size() && i < 9; ++i)
        text.replace(u'%' + QString::number(i + 1), QStringLiteral("\x01") + QString::number(i));
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\x01' && i + 1 < text.size()) {
            // digitValue turns the digit back into an index; value() gives an empty string when it
            // is out of range.
            out += arguments.value(text[i + 1].digitValue());
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

ValidationReport CheckPage(const QString& page, const ValidationLimits& limits)
{
    ValidationReport report;
    // A stop already asked for returns at once with no problems and no line.
    if (limits.stop && limits.stop->load()) {
        report.end = ValidationReport::End::Stopped;
        return report;
    }
    PageSource source;
    source.limits = &limits;
    QElapsedTimer timer;
    timer.start();
    // The lambda holds timer by reference, so it is used only within this call.
    source.clock = limits.clock ? limits.clock : [&timer] { return timer.elapsed(); };
    // The budget counts from here: the nesting scan is part of the check.
    source.deadline = source.clock() + limits.budgetMs;
    // A page nested past limits.depth is rejected before tidy reads it, with the line of the
    // offending tag.
    if (const int line = NestingLimitLine(page, limits.depth)) {
        report.end = ValidationReport::End::TooDeep;
        report.line = line;
        return report;
    }
    source.utf8 = page.toUtf8();
    // The doctype decides which attributes are required.
    Collector collector{&report, &source, limits.listed, isHtml5(page)};

    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &collector);
    tidySetMessageCallback(doc, collect);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    // The number of errors tidy reports; a large value leaves the cap to collect.
    tidyOptSetInt(doc, TidyShowErrors, 1000000);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetInt(doc, TidyDoctypeMode, TidyDoctypeAuto);
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidySetCharEncoding(doc, "utf8");
    // Tidy's own text output goes here and is freed unread; collect returns no for each message,
    // so none is written.
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors);
    TidyInputSource input;
    tidyInitSource(&input, &source, sourceByte, sourceUnget, sourceEnded);
    // Pulls bytes through sourceByte until EndOfStream, during which collect fills the report.
    tidyParseSource(doc, &input);
    tidyBufFree(&errors);
    tidyRelease(doc);
    // The source decides the end kind; OverBudget also gives the line reached, counted from the
    // newlines handed to tidy.
    report.end = source.end;
    if (report.end == ValidationReport::End::OverBudget)
        report.line = source.line;
    return report;
}

QList<PageProblem> ValidateHtml(const QString& page)
{
    ValidationLimits limits;
    limits.listed = std::numeric_limits<int>::max();
    // Half the largest value, so adding it to the clock's start in CheckPage does not overflow.
    limits.budgetMs = std::numeric_limits<qint64>::max() / 2;
    return CheckPage(page, limits).problems;
}
