#include "assist/HtmlValidation.h"

#include <QHash>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

namespace {

// The most common messages, with the checker's arguments in order as %1, %2...
const QHash<QString, QString>& italianTexts()
{
    static const QHash<QString, QString> t{
        {QStringLiteral("MISSING_ENDTAG_FOR"), QStringLiteral("manca </%1>")},
        {QStringLiteral("MISSING_ENDTAG_BEFORE"), QStringLiteral("manca </%1> prima di %2")},
        {QStringLiteral("MISSING_STARTTAG"), QStringLiteral("manca <%1>")},
        {QStringLiteral("DISCARDING_UNEXPECTED"), QStringLiteral("%1 inatteso, ignorato")},
        {QStringLiteral("UNEXPECTED_ENDTAG"), QStringLiteral("</%1> inatteso")},
        {QStringLiteral("UNEXPECTED_ENDTAG_IN"), QStringLiteral("</%2> inatteso in <%1>")},
        {QStringLiteral("NON_MATCHING_ENDTAG"), QStringLiteral("%1 inatteso al posto di </%2>")},
        {QStringLiteral("NESTED_EMPHASIS"), QStringLiteral("enfasi annidata %1")},
        {QStringLiteral("UNKNOWN_ELEMENT"), QStringLiteral("%1 non è un elemento conosciuto")},
        {QStringLiteral("MISSING_DOCTYPE"), QStringLiteral("manca la dichiarazione <!DOCTYPE>")},
        {QStringLiteral("MISSING_TITLE_ELEMENT"), QStringLiteral("manca l'elemento TITLE")},
        {QStringLiteral("INSERTING_TAG"), QStringLiteral("manca <%1>, sottinteso")},
        {QStringLiteral("TRIM_EMPTY_ELEMENT"), QStringLiteral("%1 è vuoto")},
        {QStringLiteral("PROPRIETARY_ATTRIBUTE"),
         QStringLiteral("%1: l'attributo \"%2\" non è standard")},
        {QStringLiteral("PROPRIETARY_ELEMENT"), QStringLiteral("%1 non è standard")},
        {QStringLiteral("MISSING_ATTRIBUTE"), QStringLiteral("%1 senza l'attributo \"%2\"")},
        {QStringLiteral("BAD_ATTRIBUTE_VALUE"),
         QStringLiteral("%1: l'attributo \"%2\" ha un valore non valido \"%3\"")},
        {QStringLiteral("REPEATED_ATTRIBUTE"),
         QStringLiteral("%1: attributo \"%3\" ripetuto, ignorato il valore \"%2\"")},
        {QStringLiteral("ANCHOR_NOT_UNIQUE"), QStringLiteral("%1: l'ancora \"%2\" è già definita")},
        {QStringLiteral("ELEMENT_NOT_EMPTY"), QStringLiteral("%1 non vuoto o non chiuso")},
        {QStringLiteral("UNESCAPED_AMPERSAND"), QStringLiteral("& da scrivere come &amp;")},
        {QStringLiteral("UNKNOWN_ENTITY"),
         QStringLiteral("& non codificato o entità sconosciuta \"%1\"")},
        {QStringLiteral("MISSING_SEMICOLON"),
         QStringLiteral("l'entità \"%1\" non termina con ';'")},
        {QStringLiteral("MISSING_QUOTEMARK"),
         QStringLiteral("%1: manca la virgoletta di chiusura di un attributo")},
        {QStringLiteral("UNEXPECTED_END_OF_FILE"),
         QStringLiteral("fine del file inattesa dentro %1")},
        {QStringLiteral("TAG_NOT_ALLOWED_IN"), QStringLiteral("%1 non è ammesso dentro <%2>")},
        {QStringLiteral("CANT_BE_NESTED"), QStringLiteral("%1 non può essere annidato")},
        {QStringLiteral("COERCE_TO_ENDTAG"), QStringLiteral("<%1> è probabilmente </%2>")},
        {QStringLiteral("ELEMENT_VERS_MISMATCH_WARN"),
         QStringLiteral("%1 non è disponibile in %2")},
        {QStringLiteral("ELEMENT_VERS_MISMATCH_ERROR"),
         QStringLiteral("%1 non è disponibile in %2")},
        {QStringLiteral("MISSING_ENDTAG_OPTIONAL"), QStringLiteral("manca </%1> (facoltativo)")},
        {QStringLiteral("ATTRIBUTE_IS_NOT_ALLOWED"),
         QStringLiteral("%1: l'attributo \"%2\" non è ammesso")},
        {QStringLiteral("ATTRIBUTE_VALUE_REPLACED"),
         QStringLiteral("%1: l'attributo \"%2\" ha un valore non valido \"%3\"")},
        {QStringLiteral("BAD_CDATA_CONTENT"),
         QStringLiteral("'<' + '/' + lettera non ammesso qui")},
        {QStringLiteral("INVALID_SGML_CHARS"), QStringLiteral("carattere di controllo non valido")},
    };
    return t;
}

QStringList argumentsOf(TidyMessage message)
{
    QStringList out;
    TidyIterator it = tidyGetMessageArguments(message);
    while (it) {
        TidyMessageArgument arg = tidyGetNextMessageArgument(message, &it);
        switch (tidyGetArgType(message, &arg)) {
        case tidyFormatType_STRING:
            out << QString::fromUtf8(tidyGetArgValueString(message, &arg));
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

Bool TIDY_CALL collect(TidyMessage message)
{
    auto* problems = static_cast<QList<PageProblem>*>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    const bool error = level == TidyError || level == TidyBadDocument || level == TidyFatal;
    if (!error && level != TidyWarning)
        return no;
    PageProblem p;
    p.line = tidyGetMessageLine(message);
    p.column = tidyGetMessageColumn(message);
    p.level = error ? PageProblem::Level::Error : PageProblem::Level::Warning;
    p.key = QString::fromUtf8(tidyGetMessageKey(message));
    p.message = ItalianProblemText(p.key, argumentsOf(message));
    if (p.message.isEmpty())
        p.message = QString::fromUtf8(tidyGetMessageDefault(message));
    problems->append(p);
    return no;  // nothing goes to the checker's own output
}

}  // namespace

QString ItalianProblemText(const QString& key, const QStringList& arguments)
{
    QString text = italianTexts().value(key);
    if (text.isEmpty())
        return {};
    // Numbered placeholders: an argument that holds "%1" is not read again.
    for (int i = 0; i < arguments.size() && i < 9; ++i)
        text.replace(u'%' + QString::number(i + 1), QStringLiteral("\x01") + QString::number(i));
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\x01' && i + 1 < text.size()) {
            out += arguments.value(text[i + 1].digitValue());
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QList<PageProblem> ValidateHtml(const QString& page)
{
    QList<PageProblem> problems;
    TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &problems);
    tidySetMessageCallback(doc, collect);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, 1000000);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetInt(doc, TidyDoctypeMode, TidyDoctypeAuto);
    tidyOptSetInt(doc, TidyTabSize, 1);
    tidySetCharEncoding(doc, "utf8");
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors);
    const QByteArray utf8 = page.toUtf8();
    tidyParseString(doc, utf8.constData());
    tidyBufFree(&errors);
    tidyRelease(doc);
    return problems;
}
