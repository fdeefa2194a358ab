#include "core/MenuTable.h"

namespace {

MenuItemSpec item(const char* name, const QString& caption, const char* shortcut = "")
{
    return {QString::fromLatin1(name), caption, QString::fromLatin1(shortcut), false, {}, {}};
}

MenuItemSpec tick(const char* name, const QString& caption)
{
    return {QString::fromLatin1(name), caption, {}, true, {}, {}};
}

MenuItemSpec separator()
{
    return {};
}

MenuItemSpec submenu(const char* name, const QString& caption, QList<MenuItemSpec> children)
{
    return {QString::fromLatin1(name), caption, {}, false, std::move(children), {}};
}

MenuItemSpec element(const char* array, int index, const QString& caption,
                     const char* shortcut = "")
{
    return {ArrayName(QString::fromLatin1(array), index),
            caption,
            QString::fromLatin1(shortcut),
            false,
            {},
            {}};
}

// The last documents at the foot of the File menu; captions are set as the list changes.
QList<MenuItemSpec> recentFileItems()
{
    QList<MenuItemSpec> items{separator()};
    for (int i = 0; i < 10; ++i)
        items.append(element("mnuRecent", i, {}));
    return items;
}

MenuItemSpec runs(const char* name, const QString& caption, const char* command)
{
    return {QString::fromLatin1(name), caption, {}, false, {}, QString::fromLatin1(command)};
}

// Every dialog that builds markup, for the keyboard: the toolbar buttons and their popup
// items, in a submenu of Modifica.
QList<MenuItemSpec> insertItems()
{
    using S = QString;
    return {separator(),
            submenu("mnuInserisci", S("I&nserisci"),
                    {runs("mnuInsDocumento", S("&Inizializza documento..."), "Image2(1)"),
                     runs("mnuInsBody", S("Corpo pagina (&BODY)..."), "Image2(3)"),
                     runs("mnuInsColore", S("Scelta c&olore..."), "mnuColors(0)"),
                     separator(),
                     runs("mnuInsLink", S("Iperlin&ks..."), "Image2(23)"),
                     runs("mnuInsAncora", S("&Ancora su documento..."), "Image2(33)"),
                     runs("mnuInsImmagine", S("I&mmagine..."), "Image2(35)"),
                     runs("mnuInsTabella", S("&Tabella..."), "Image1(29)"),
                     runs("mnuInsFrameset", S("&Frameset..."), "Image1(31)"),
                     runs("mnuInsElenchi", S("&Elenchi..."), "Image2(25)"),
                     runs("mnuInsLinea", S("&Linea orizzontale..."), "mnuHR(1)"),
                     runs("mnuInsParagrafo", S("&Paragrafo..."), "mnuParagrafo(1)"),
                     runs("mnuInsCarattere", S("Tipo &carattere..."), "Image2(27)"),
                     separator(),
                     runs("mnuInsForm", S("Fo&rm..."), "Image3(1)"),
                     runs("mnuInsCommand", S("Command B&utton..."), "Image3(3)"),
                     runs("mnuInsOption", S("Option Butto&n..."), "Image3(5)"),
                     runs("mnuInsCheck", S("C&heck Button..."), "Image3(7)"),
                     runs("mnuInsCombo", S("Ca&sella combinata..."), "Image3(9)"),
                     runs("mnuInsTesto", S("Casella &di testo..."), "Image3(11)")})};
}

// The assistants, in a submenu of Modifica: the menu bar has no room for another menu.
QList<MenuItemSpec> checkItems()
{
    using S = QString;
    return {separator(),
            submenu("mnuVerifica", S("Veri&fica"),
                    {tick("mnuSpell", S("Controllo &ortografico")), separator(),
                     item("mnuValida", S("&Valida pagina"), "F8"),
                     item("mnuLinks", S("Controlla &collegamenti"), "F9"),
                     item("mnuSito", S("Controlla &sito...")), separator(),
                     item("mnuProblemi", S("&Problemi"))})};
}

QList<MenuSpec> buildTable()
{
    using S = QString;
    QList<MenuSpec> t;
    t.append({S("mnuFile"),
              S("&File"),
              true,
              {item("mnuFileApri", S("&Apri..."), "Ctrl+O"), separator(),
               item("mnuFileSalva", S("&Salva..."), "Ctrl+W"),
               item("mnuFileSaveAs", S("Salva &come..."), "Ctrl+K"), separator(),
               submenu("MnuDosToU", S("Con&verti"),
                       {item("mnuDtoU", S("DOS -> Unix")), item("mnuUtoD", S("Unix -> DOS"))}),
               separator(), tick("mnuSaveEnd", S("Salva in &uscita")), separator(),
               item("mnuFileEnd", S("&Uscita"))}});
    t.last().items += recentFileItems();
    t.append({S("mnuEdit"),
              S("&Modifica"),
              true,
              {element("EditMnu", 0, S("&Taglia"), "Ctrl+X"),
               element("EditMnu", 1, S("&Copia"), "Ctrl+C"),
               element("EditMnu", 2, S("&Incolla"), "Ctrl+V"), separator(),
               element("EditMnu", 4, S("&Data e Ora"), "F5"), separator(),
               element("EditMnu", 6, S("&Seleziona tutto"), "Ctrl+A"), separator(),
               element("EditMnu", 8, S("&Grassetto"), "Ctrl+G"),
               element("EditMnu", 9, S("Cors&ivo"), "Ctrl+I"),
               element("EditMnu", 10, S("So&ttolineato"), "Ctrl+S"),
               element("EditMnu", 11, S("&Paragrafo"), "Ctrl+P"), separator(),
               element("EditMnu", 13, S("Sostituisci t&utto..."), "Ctrl+H"), separator(),
               item("mnuModificaTag", S("&Modifica tag"), "F2"),
               item("mnuTagCorrisp", S("&Vai al tag corrispondente"), "Ctrl+J"),
               item("mnuSelElemento", S("Seleziona &elemento"), "Ctrl+Shift+J")}});
    t.last().items += insertItems();
    t.last().items += checkItems();
    t.append({S("mnuVisual"),
              S("&Visualizza"),
              true,
              {tick("mnuCmdEdit", S("Comandi &Editor")), tick("mnuCmdHtml", S("Comandi &HTML")),
               tick("mnuCmdForm", S("Comandi &Form")), separator(),
               tick("mnuStatusBar", S("Barra di &Stato")), separator(),
               tick("mnuAutoClose", S("&Chiusura automatica dei tag"))}});
    t.append({S("mnuFonts"),
              S("&Fonts && Caratteri"),
              true,
              {element("mnuFontNames", 0, S("&Seleziona Font per il Web")), separator(),
               element("mnuFontNames", 1, S("&Definisce stile pagina")),
               element("mnuFontNames", 2, S("&Elimina Sottolineatura Links")), separator(),
               element("mnuFontNames", 3, S("Seleziona &Font per ZenfoEditor")), separator(),
               submenu("SpeCharMnu", S("&Caratteri Speciali"),
                       {tick("CheckAccMnu", S("Accentate da Tastiera")), separator(),
                        item("sostAccMnu", S("Sostituisci accentate")),
                        item("sostCharMnu", S("Sostituisci &&, \"")), separator(),
                        element("SpecialMnu", 0, S("Caratteri..."))})}});
    t.append({S("mnuBrowser"),
              S("&Browsers"),
              true,
              {item("mnuMSIE", S("Vedi file con &MSIE"), "Ctrl+M"),
               item("mnuNavigator", S("Vedi con &Navigator"), "Ctrl+N"),
               item("mnuBrow2", S("Vedi con altro &Browser"), "Ctrl+B"), separator(),
               item("mnuBrow", S("&Percorsi Browsers")), separator(),
               item("mnuSalvaPar", S("&Salva Parametri"))}});
    t.append({S("DolMnu"),
              S("Dravena"),
              true,
              {item("PaginaMnu", S("Crea pagina Standard")), separator(),
               item("DatiMnu", S("Ins. Dati Comune")), item("IndMnu", S("Crea Pagina Index")),
               item("PagMnu", S("Crea Pagina Dati")), separator(),
               element("mnuCoda", 0, S("Ins. Coda semplice")),
               element("mnuCoda", 1, S("Ins. Coda con Indirizzi"))}});
    t.append({S("dvMnu"),
              S("Duvessa"),
              true,
              {item("pagDvMnu", S("Crea Pagina Standard")), separator(),
               item("ParaDvMnu", S("Param. Pag. Listino")),
               submenu("InsEleMnu", S("Ins. elemento"),
                       {element("TextMnu", 0, S("@tele@ - Telefonare")),
                        element("TextMnu", 1, S("@new@ - Novità")),
                        element("TextMnu", 2, S("@ok@ - Disponibile")),
                        element("TextMnu", 3, S("@no@ - Non disponibile")),
                        element("TextMnu", 4, S("@info@ - Informazioni")),
                        element("TextMnu", 5, S("@noinfo@ - No informazioni"))}),
               item("CreaLisMnu", S("Crea Pagina Listino"))}});
    t.append({S("mnuHlp"),
              S("&?"),
              true,
              {item("mnuHelp", S("&Help")), item("mnuAbt", S("&About...")), separator(),
               item("mnuWeb", S("Zenfo on the &Web"))}});

    // Popup menus of the HTML toolbar buttons.
    t.append({S("mnuCase"),
              S("FissaMaiuscole"),
              false,
              {element("mnuCases", 0, S("minuscolo -> MAIUSCOLO")),
               element("mnuCases", 1, S("MAIUSCOLO -> minuscolo"))}});
    t.append({S("mnuPara"),
              S("Paragrafo"),
              false,
              {element("mnuParagrafo", 0, S("Inserisci TAG <P>...</P>")),
               element("mnuParagrafo", 1, S("TAG <P> con parametri...")),
               element("mnuParagrafo", 2, S("Formatta Paragrafo"))}});
    t.append({S("mnuRule"),
              S("Riga Orizzontale"),
              false,
              {element("mnuHR", 0, S("Tag <HR> semplice")),
               element("mnuHR", 1, S("Tag <HR> con parametri"))}});
    t.append({S("MnuCitazione"),
              S("Citazione"),
              false,
              {element("mnuCite", 0, S("Doppi Apici")),
               element("mnuCite", 1, S("Doppi Apici e Corsivo")),
               element("mnuCite", 2, S("<BlockQuote>...</BlockQuote>"))}});
    t.append({S("mnuJava"),
              S("JavaScript"),
              false,
              {element("MnuJavaScript", 0, S("JavaScript1")),
               element("MnuJavaScript", 1, S("JavaScript2")),
               element("MnuJavaScript", 2, S("JavaScript3"))}});
    t.append({S("mnuColore"),
              S("Colori"),
              false,
              {element("mnuColors", 0, S("Scelta colore...")),
               element("mnuColors", 1, S("Analisi colore...")),
               element("mnuColors", 2, S("Inserisci colore predefinito"))}});
    return t;
}

const MenuItemSpec* findIn(const QList<MenuItemSpec>& items, const QString& name)
{
    for (const MenuItemSpec& i : items) {
        if (i.name == name)
            return &i;
        if (const MenuItemSpec* found = findIn(i.children, name))
            return found;
    }
    return nullptr;
}

}  // namespace

const QList<MenuSpec>& MainMenuTable()
{
    static const QList<MenuSpec> table = buildTable();
    return table;
}

const MenuItemSpec* FindMenuItem(const QString& name)
{
    for (const MenuSpec& menu : MainMenuTable()) {
        if (const MenuItemSpec* found = findIn(menu.items, name))
            return found;
    }
    return nullptr;
}

QString ArrayName(const QString& array, int index)
{
    return array + u'(' + QString::number(index) + u')';
}

namespace {

// The editor toolbar's buttons that run a menu item.
struct MenuButton {
    int index;
    const char* command;
};
constexpr MenuButton EditorMenuButtons[] = {
    {1, "mnuFileEnd"},    {3, "mnuFileApri"}, {7, "mnuFileSalva"}, {11, "mnuMSIE"},
    {13, "mnuNavigator"}, {17, "EditMnu(0)"}, {19, "EditMnu(1)"},  {21, "EditMnu(2)"},
    {33, "mnuCmdForm"},   {35, "mnuAbt"},     {37, "mnuHelp"},
};

}  // namespace

const QList<ToolbarSpec>& ToolbarTable()
{
    static const QList<ToolbarSpec> table{
        {QStringLiteral("Image1"), 38, 1200, 2200},
        {QStringLiteral("Image2"), 40, 1100, 2100},
        {QStringLiteral("Image3"), 12, 1300, 2300},
    };
    return table;
}

QString ToolbarCommand(const QString& array, int index)
{
    if (array == u"Image1") {
        for (const MenuButton& b : EditorMenuButtons) {
            if (b.index == index)
                return QString::fromLatin1(b.command);
        }
    }
    return ArrayName(array, index);
}
