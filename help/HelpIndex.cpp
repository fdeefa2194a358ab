/*
 * Maps commands, menus and window object names to help pages and reads those pages from resources.
 * A command is looked up first in the per-page command table, giving "page#anchor" with the anchor
 * derived from the command's name, and only then in the menu table, whose values are whole
 * targets. Windows are found by object name in a table of their own, and Contents lists the
 * entries of the help's table of contents with nesting levels. A target is split at its first "#",
 * only its page part is read, and MissingPage gives the HTML to show in place of a page that
 * cannot be read.
 */
#include "help/HelpIndex.h"

#include "core/StringTable.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace Help {
namespace {

// One help page and the commands it explains; page points at a string literal, so it lives as long
// as the program.
struct PageCommands {
    const char* page;
    QStringList commands;
};

// Yields "array(i)" for i from first through last inclusive, by step: ("Image1", 1, 37, 2) gives
// Image1(1), Image1(3) up to Image1(37), 19 names. If first is greater than last the list is
// empty; every caller passes a positive step.
QStringList arrayRange(const char* array, int first, int last, int step = 1)
{
    QStringList names;
    for (int i = first; i <= last; i += step)
        names.append(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
    return names;
}

// Converts each literal from Latin-1 and keeps the order of the list.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out.append(QString::fromLatin1(n));
    return out;
}

// Which page explains which commands; each command has an anchor of its own there.
const QList<PageCommands>& commandPages()
{
    // Built once, on the first call, by a lambda that is invoked immediately; C++ makes this
    // initialisation of a local static thread-safe. TopicForCommand scans the pages in this order,
    // so a command listed under two pages goes to the first one.
    static const QList<PageCommands> table = [] {
        QList<PageCommands> t;
        t.append({"menu-file.html",
                  names({"mnuFileApri", "mnuFileSalva", "mnuFileSaveAs", "MnuDosToU", "mnuDtoU",
                         "mnuUtoD", "mnuSaveEnd", "mnuFileEnd"}) +
                      arrayRange("mnuRecent", 0, 9) +
                      names({"mnuNuovaFinestra", "mnuStampa", "mnuAnteprima", "mnuEsportaPdf"})});
        // The Edit entries listed here are EditMnu 0 to 2, 4, 6, 8 to 11 and 13; any other index
        // has no entry, falls through to menuPages and gets an empty topic.
        QStringList edit = arrayRange("EditMnu", 0, 2);
        edit += names({"EditMnu(4)", "EditMnu(6)"});
        edit += arrayRange("EditMnu", 8, 11);
        edit += names({"EditMnu(13)",     "mnuModificaTag",  "mnuTagCorrisp",  "mnuSelElemento",
                       "mnuInserisci",    "mnuInsDocumento", "mnuInsBody",     "mnuInsColore",
                       "mnuInsLink",      "mnuInsAncora",    "mnuInsImmagine", "mnuInsTabella",
                       "mnuInsFrameset",  "mnuInsElenchi",   "mnuInsLinea",    "mnuInsParagrafo",
                       "mnuInsCarattere", "mnuInsForm",      "mnuInsCommand",  "mnuInsOption",
                       "mnuInsCheck",     "mnuInsCombo",     "mnuInsTesto",    "mnuVerifica",
                       "mnuSpell",        "mnuValida",       "mnuLinks",       "mnuSito",
                       "mnuProblemi"});
        edit += names({"mnuFindBar", "mnuFindNext", "mnuFindPrevious", "mnuGoToLine"});
        edit += names({"mnuCercaSito", "mnuSostituisciSito"});
        t.append({"menu-modifica.html", edit});
        t.append({"menu-visualizza.html",
                  names({"mnuCmdEdit", "mnuCmdHtml", "mnuCmdForm", "mnuStatusBar", "mnuAutoClose",
                         "mnuAutoComplete", "mnuCompleta", "mnuAnteprimaViva", "mnuPannelloSito",
                         "mnuCartellaSito"})});
        t.append({"menu-fonts.html",
                  arrayRange("mnuFontNames", 0, 3) +
                      names({"SpeCharMnu", "CheckAccMnu", "sostAccMnu", "sostCharMnu",
                             "SpecialMnu(0)"})});
        t.append({"menu-browsers.html",
                  names({"mnuMSIE", "mnuNavigator", "mnuBrow2", "mnuBrow", "mnuSalvaPar"})});
        t.append({"menu-dravena.html",
                  names({"PaginaMnu", "DatiMnu", "IndMnu", "PagMnu", "mnuCoda(0)", "mnuCoda(1)"})});
        t.append({"menu-duvessa.html",
                  names({"pagDvMnu", "ParaDvMnu", "InsEleMnu"}) + arrayRange("TextMnu", 0, 5) +
                      names({"CreaLisMnu"})});
        t.append({"menu-aiuto.html", names({"mnuHelp", "mnuAbt", "mnuWeb"})});
        // Only the odd indexes 1 to 37 of the toolbar images have entries.
        t.append({"barra-editor.html", arrayRange("Image1", 1, 37, 2)});
        t.append({"barra-html.html",
                  arrayRange("Image2", 1, 39, 2) + arrayRange("mnuCases", 0, 1) +
                      arrayRange("mnuParagrafo", 0, 2) + arrayRange("mnuCite", 0, 2) +
                      arrayRange("mnuHR", 0, 1) + arrayRange("MnuJavaScript", 0, 2) +
                      arrayRange("mnuColors", 0, 2)});
        t.append({"barra-form.html", arrayRange("Image3", 1, 11, 2)});
        t.append({"vista-editor.html",
                  names({"mnuACapo", "mnuSpazi", "mnuFineRiga", "mnuGuideRientro", "mnuPiegatura",
                         "mnuPiegaTutto", "mnuEspandiTutto", "mnuZoomPiu", "mnuZoomMeno",
                         "mnuZoomNormale", "mnuCommenta", "mnuRientroPiu", "mnuRientroMeno",
                         "mnuSegnalibri", "mnuSegnalibro", "mnuSegnalibroSucc", "mnuSegnalibroPrec",
                         "mnuSegnalibriVia"})});
        return t;
    }();
    return table;
}

// The menus themselves open their page at the top.
const QHash<QString, QString>& menuPages()
{
    // Consulted only for names that no command page lists. Some values already carry an anchor and
    // are returned unchanged.
    static const QHash<QString, QString> table{
        {QStringLiteral("mnuFile"), QStringLiteral("menu-file.html")},
        {QStringLiteral("mnuEdit"), QStringLiteral("menu-modifica.html")},
        {QStringLiteral("mnuVisual"), QStringLiteral("menu-visualizza.html")},
        {QStringLiteral("mnuFonts"), QStringLiteral("menu-fonts.html")},
        {QStringLiteral("mnuBrowser"), QStringLiteral("menu-browsers.html")},
        {QStringLiteral("DolMnu"), QStringLiteral("menu-dravena.html")},
        {QStringLiteral("dvMnu"), QStringLiteral("menu-duvessa.html")},
        {QStringLiteral("mnuHlp"), QStringLiteral("menu-aiuto.html")},
        {QStringLiteral("mnuCase"), QStringLiteral("barra-html.html#mnuCase")},
        {QStringLiteral("mnuPara"), QStringLiteral("barra-html.html#mnuPara")},
        {QStringLiteral("mnuRule"), QStringLiteral("barra-html.html#mnuRule")},
        {QStringLiteral("MnuCitazione"), QStringLiteral("barra-html.html#MnuCitazione")},
        {QStringLiteral("mnuJava"), QStringLiteral("barra-html.html#mnuJava")},
        {QStringLiteral("mnuColore"), QStringLiteral("barra-html.html#mnuColore")},
    };
    return table;
}

const QHash<QString, QString>& windowPages()
{
    // Keys are window object names; "InfoFrm" is the name the about box sets on itself. Two
    // windows can share a page, as the site search and its results do.
    static const QHash<QString, QString> table{
        {QStringLiteral("EditorFrm"), QStringLiteral("finestra.html")},
        {QStringLiteral("CreaInitFrm"), QStringLiteral("inizializza-documento.html")},
        {QStringLiteral("BodyFrm"), QStringLiteral("corpo-pagina.html")},
        {QStringLiteral("ColorsFrm"), QStringLiteral("colori.html")},
        {QStringLiteral("StyleFrm"), QStringLiteral("stile-pagina.html")},
        {QStringLiteral("FontFrm"), QStringLiteral("font-web.html")},
        {QStringLiteral("LinksFrm"), QStringLiteral("collegamenti.html")},
        {QStringLiteral("AncoreFrm"), QStringLiteral("ancore.html")},
        {QStringLiteral("ImgSrcFrm"), QStringLiteral("immagini.html")},
        {QStringLiteral("TabeFrm"), QStringLiteral("tabelle.html")},
        {QStringLiteral("FrameFrm"), QStringLiteral("frameset.html")},
        {QStringLiteral("ElenchiFrm"), QStringLiteral("elenchi.html")},
        {QStringLiteral("HRFrm"), QStringLiteral("linea-orizzontale.html")},
        {QStringLiteral("TagPFrm"), QStringLiteral("paragrafo.html")},
        {QStringLiteral("FormFrm"), QStringLiteral("form.html")},
        {QStringLiteral("FormBtnFrm"), QStringLiteral("pulsanti.html")},
        {QStringLiteral("FormTxtFrm"), QStringLiteral("campi-testo.html")},
        {QStringLiteral("ListFrm"), QStringLiteral("liste.html")},
        {QStringLiteral("ChoiceBtnFrm"), QStringLiteral("opzioni-caselle.html")},
        {QStringLiteral("OptionBtnFrm"), QStringLiteral("opzioni-caselle.html#opzione")},
        {QStringLiteral("CheckBtnFrm"), QStringLiteral("opzioni-caselle.html#casella")},
        {QStringLiteral("SostFrm"), QStringLiteral("sostituisci.html")},
        {QStringLiteral("CercaFrm"), QStringLiteral("cerca.html")},
        {QStringLiteral("CercaSitoFrm"), QStringLiteral("cerca-sito.html")},
        {QStringLiteral("RisultatiSitoFrm"), QStringLiteral("cerca-sito.html")},
        {QStringLiteral("SpecialFrm"), QStringLiteral("tavolozza-caratteri.html")},
        {QStringLiteral("InsTxtFrm"), QStringLiteral("inserimento-testo.html")},
        {QStringLiteral("BrowFrm"), QStringLiteral("percorsi-browser.html")},
        {QStringLiteral("DolPaFrm"), QStringLiteral("dati-comune.html")},
        {QStringLiteral("DolPagFrm"), QStringLiteral("pagina-standard-dol.html")},
        {QStringLiteral("ListParFrm"), QStringLiteral("parametri-listino.html")},
        {QStringLiteral("InfoFrm"), QStringLiteral("informazioni.html")},
    };
    return table;
}

// Titles are decoded as UTF-8 because some carry non-ASCII characters, while targets are plain
// Latin-1 file names.
HelpEntry entry(int level, const char* title, const char* target)
{
    return {level, QString::fromUtf8(title), QString::fromLatin1(target)};
}

}  // namespace

const QList<HelpEntry>& Contents()
{
    // Entries appear in display order at levels 0 to 2, and each one has a target. Most level-0
    // headings reuse the page of their first child, since a heading has no page of its own.
    static const QList<HelpEntry> contents{
        entry(0, "Benvenuti", "index.html"),
        entry(0, "La finestra principale", "finestra.html"),
        entry(1, "Scorciatoie da tastiera", "tasti.html"),
        entry(1, "Impostazioni e file Editor.ini", "impostazioni.html"),
        entry(0, "I menu", "menu-file.html"),
        entry(1, "File", "menu-file.html"),
        entry(1, "Modifica", "menu-modifica.html"),
        entry(1, "Visualizza", "menu-visualizza.html"),
        entry(1, "Fonts & Caratteri", "menu-fonts.html"),
        entry(1, "Browsers", "menu-browsers.html"),
        entry(1, "Dravena", "menu-dravena.html"),
        entry(1, "Duvessa", "menu-duvessa.html"),
        entry(1, "? (aiuto)", "menu-aiuto.html"),
        entry(0, "Le barre degli strumenti", "barra-editor.html"),
        entry(1, "Barra Editor", "barra-editor.html"),
        entry(1, "Barra HTML e i suoi menu", "barra-html.html"),
        entry(1, "Barra Form", "barra-form.html"),
        entry(0, "Documento e stile", "inizializza-documento.html"),
        entry(1, "Inizializza Documento", "inizializza-documento.html"),
        entry(1, "Corpo Pagina", "corpo-pagina.html"),
        entry(1, "Seleziona colori", "colori.html"),
        entry(1, "Stile pagina", "stile-pagina.html"),
        entry(1, "Fonts per il Web", "font-web.html"),
        entry(0, "Elementi della pagina", "collegamenti.html"),
        entry(1, "Inserisci collegamento", "collegamenti.html"),
        entry(1, "Ancore su documento", "ancore.html"),
        entry(1, "Inserisci Immagine", "immagini.html"),
        entry(1, "Gestione tabella", "tabelle.html"),
        entry(1, "Crea Frameset", "frameset.html"),
        entry(1, "Elenchi puntati e numerati", "elenchi.html"),
        entry(1, "Linea Orizzontale", "linea-orizzontale.html"),
        entry(1, "Paragrafo", "paragrafo.html"),
        entry(0, "Moduli (form)", "form.html"),
        entry(1, "Formulario", "form.html"),
        entry(1, "Pulsante di comando", "pulsanti.html"),
        entry(1, "Pulsanti di opzione e caselle di controllo", "opzioni-caselle.html"),
        entry(1, "Campi testo", "campi-testo.html"),
        entry(1, "Liste e Caselle combinate", "liste.html"),
        entry(0, "Strumenti per il testo", "sostituisci.html"),
        entry(1, "Sostituisci testo", "sostituisci.html"),
        entry(1, "Cerca nel testo", "cerca.html"),
        entry(1, "Cerca e sostituisci nel sito", "cerca-sito.html"),
        entry(1, "Caratteri speciali", "tavolozza-caratteri.html"),
        entry(1, "Inserimento testo", "inserimento-testo.html"),
        entry(1, "Vista, segnalibri e commenti", "vista-editor.html"),
        entry(1, "Percorso Browsers usati", "percorsi-browser.html"),
        entry(0, "Generatori di pagine", "menu-dravena.html"),
        entry(1, "Pagine dei comuni (Dravena)", "menu-dravena.html"),
        entry(2, "Dati del comune", "dati-comune.html"),
        entry(2, "Pagina Standard D.o.L.", "pagina-standard-dol.html"),
        entry(1, "Listini prezzi (Duvessa)", "menu-duvessa.html"),
        entry(2, "Parametri listino", "parametri-listino.html"),
        entry(0, "Informazioni su Zenfo!HTML Editor", "informazioni.html"),
    };
    return contents;
}

// "mnuRecent(3)" becomes "mnuRecent-3"; every "(" is replaced and every ")" removed, and a name
// without parentheses is returned unchanged.
QString AnchorOf(const QString& command)
{
    QString anchor = command;
    anchor.replace(u'(', u'-');
    anchor.remove(u')');
    return anchor;
}

// A command under a page gets "page#anchor", a menu gets its value from menuPages, and any other
// name gets an empty string from QHash::value.
QString TopicForCommand(const QString& command)
{
    for (const PageCommands& p : commandPages()) {
        if (p.commands.contains(command))
            return QString::fromLatin1(p.page) + u'#' + AnchorOf(command);
    }
    return menuPages().value(command);
}

// All listed commands, page by page in table order; menu names from menuPages are not included.
QStringList KnownCommands()
{
    QStringList all;
    for (const PageCommands& p : commandPages())
        all += p.commands;
    return all;
}

// Returns an empty string for an object name that is not in the table.
QString TopicForWindow(const QString& windowClass)
{
    return windowPages().value(windowClass);
}

QString PageOf(const QString& target)
{
    // Splits at the first "#": "a.html#x" gives "a.html", and text without "#" comes back whole.
    const qsizetype hash = target.indexOf(u'#');
    return hash < 0 ? target : target.left(hash);
}

QString AnchorPartOf(const QString& target)
{
    // "a.html#x" gives "x", "a.html#" gives an empty anchor, and no "#" gives a null string.
    const qsizetype hash = target.indexOf(u'#');
    return hash < 0 ? QString() : target.mid(hash + 1);
}

QString PageText(const QString& target)
{
    // Only lowercase letters, digits and hyphens followed by ".html" pass, so a name with a slash,
    // a dot or a capital letter is never opened; the anchor is dropped before the check.
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9-]+\\.html$"));
    const QString page = PageOf(target);
    // A rejected name and a file that cannot be opened both give an empty string, the same result
    // as an empty page.
    if (!plainName.match(page).hasMatch())
        return {};
    QFile file(ResourceFolder + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file's bytes are decoded as UTF-8.
    return QString::fromUtf8(file.readAll());
}

QString MissingPage(const QString& target)
{
    const QString title = StringTable::text(225);
    // The multi-argument arg fills all the placeholders in a single pass, so a "%" inside the
    // target is not substituted again; the title fills %1 twice. Every text is HTML-escaped, so a
    // target holding "<" or "&" shows up literally.
    return QStringLiteral("<html><head><title>%1</title></head><body>"
                          "<h1>%1</h1><p>%2</p><p><tt>%3</tt></p>"
                          "<p><a href=\"index.html\">%4</a></p></body></html>")
        .arg(title.toHtmlEscaped(), StringTable::text(226).toHtmlEscaped(), target.toHtmlEscaped(),
             StringTable::text(227).toHtmlEscaped());
}

}  // namespace Help
