/*
 * Builds the main window's menus and toolbar popups once, as data, and answers lookups into that
 * data. Small builders fill each MenuItemSpec in its field order. buildTable first appends the
 * menu-bar menus, then the toolbar popup menus. After that, addEditorViewItems finds Visualizza
 * and Modifica by name and extends them, so those two must already be in the list. MainMenuTable
 * keeps the result in a function-local static, and FindMenuItem searches it depth first.
 * ToolbarTable describes the three picture arrays, and ToolbarCommand maps a button either to a
 * menu command or to its own element name.
 */
#include "core/MenuTable.h"

#include "core/CommandNames.h"
namespace {

// A plain command item: no tick box, no children and no other command to run. The shortcut text is
// read as Latin-1, and the default "" means no key.
MenuItemSpec item(Cmd::Name name, const QString& caption, const char* shortcut = "")
{
    return {QString(name), caption, QString::fromLatin1(shortcut), false, {}, {}};
}

// A tick item never gets a key here. The Anteprima and Sito ticks that do have keys are written
// out as MenuItemSpec literals in buildTable.
MenuItemSpec tick(Cmd::Name name, const QString& caption)
{
    return {QString(name), caption, {}, true, {}, {}};
}

// A default MenuItemSpec, whose empty name is exactly what isSeparator tests.
MenuItemSpec separator()
{
    return {};
}

// The submenu's name is a plain string, not a command name. Only a non-empty children list makes
// isSubmenu true.
MenuItemSpec submenu(const char* name, const QString& caption, QList<MenuItemSpec> children)
{
    return {QString::fromLatin1(name), caption, {}, false, std::move(children), {}};
}

// Named after one element of a control array through ArrayName; for index 3 the name ends in
// "(3)".
MenuItemSpec element(Cmd::Name array, int index, const QString& caption, const char* shortcut = "")
{
    return {ArrayName(array, index), caption, QString::fromLatin1(shortcut), false, {}, {}};
}

// The last documents at the foot of the File menu; captions are set as the list changes.
QList<MenuItemSpec> recentFileItems()
{
    // The leading separator keeps the recent documents apart from Uscita. There are always ten
    // elements, indices 0 to 9, and their captions start empty.
    QList<MenuItemSpec> items{separator()};
    for (int i = 0; i < 10; ++i)
        items.append(element(Cmd::RecentFileArray, i, {}));
    return items;
}

// The item keeps its own command name and records in `runs` the command it reaches, so a toolbar
// dialog can also be opened from the menu.
MenuItemSpec runs(Cmd::Name name, const QString& caption, Cmd::Name command)
{
    return {QString(name), caption, {}, false, {}, QString(command)};
}

// Every dialog that builds markup, for the keyboard: the toolbar buttons and their popup
// items, in a submenu of Modifica.
QList<MenuItemSpec> insertItems()
{
    using S = QString;
    // The leading separator sets the submenu apart from the Modifica items it is appended after.
    return {
        separator(),
        submenu(
            "mnuInserisci", S("I&nserisci"),
            {runs(Cmd::InsertMenuDocumentInit, S("&Inizializza documento..."), Cmd::DocumentInit),
             runs(Cmd::InsertMenuBody, S("Corpo pagina (&BODY)..."), Cmd::Body),
             runs(Cmd::InsertMenuColor, S("Scelta c&olore..."), Cmd::PickColor),
             separator(),
             runs(Cmd::InsertMenuLink, S("Iperlin&ks..."), Cmd::Link),
             runs(Cmd::InsertMenuAnchor, S("&Ancora su documento..."), Cmd::Anchor),
             runs(Cmd::InsertMenuImage, S("I&mmagine..."), Cmd::Image),
             runs(Cmd::InsertMenuTable, S("&Tabella..."), Cmd::Table),
             runs(Cmd::InsertMenuFrameset, S("&Frameset..."), Cmd::Frameset),
             runs(Cmd::InsertMenuList, S("&Elenchi..."), Cmd::List),
             runs(Cmd::InsertMenuRule, S("&Linea orizzontale..."), Cmd::RuleWithOptions),
             runs(Cmd::InsertMenuParagraph, S("&Paragrafo..."), Cmd::ParagraphWithOptions),
             runs(Cmd::InsertMenuFont, S("Tipo &carattere..."), Cmd::FontTag),
             separator(),
             runs(Cmd::InsertMenuForm, S("Fo&rm..."), Cmd::Form),
             runs(Cmd::InsertMenuCommandButton, S("Command B&utton..."), Cmd::CommandButton),
             runs(Cmd::InsertMenuOptionButton, S("Option Butto&n..."), Cmd::OptionButton),
             runs(Cmd::InsertMenuCheckButton, S("C&heck Button..."), Cmd::CheckButton),
             runs(Cmd::InsertMenuSelectList, S("Ca&sella combinata..."), Cmd::SelectList),
             runs(Cmd::InsertMenuTextField, S("Casella &di testo..."), Cmd::TextField)})};
}

// The assistants, in a submenu of Modifica: the menu bar has no room for another menu.
QList<MenuItemSpec> checkItems()
{
    using S = QString;
    // Appended after insertItems, so Veri&fica comes after I&nserisci at the foot of Modifica and
    // before the editor items added last.
    return {separator(),
            submenu("mnuVerifica", S("Veri&fica"),
                    {tick(Cmd::SpellCheck, S("Controllo &ortografico")), separator(),
                     item(Cmd::ValidatePage, S("&Valida pagina"), "F8"),
                     item(Cmd::CheckLinks, S("Controlla &collegamenti"), "F9"),
                     item(Cmd::CheckSite, S("Controlla &sito...")), separator(),
                     item(Cmd::Problems, S("&Problemi"))})};
}

// The editor's view and line commands: ticks, folding and zoom at the foot of Visualizza;
// comments, indentation and bookmarks at the foot of Modifica. Tab and Shift+Tab belong to the
// editor itself (a plain Tab types a tab), so those two items only show the key.
void addEditorViewItems(QList<MenuSpec>& t)
{
    using S = QString;
    // Menus are matched by name, so a menu missing from `t` simply gets nothing. This must
    // therefore run after buildTable has appended mnuVisual and mnuEdit.
    for (MenuSpec& menu : t) {
        if (menu.name == u"mnuVisual") {
            menu.items += {separator(),
                           tick(Cmd::WrapLines, S("&A capo automatico")),
                           tick(Cmd::ShowWhitespace, S("Mostra spazi e ta&bulazioni")),
                           tick(Cmd::ShowLineEnds, S("Mostra fine &riga")),
                           tick(Cmd::IndentGuides, S("&Guide di rientro")),
                           separator(),
                           tick(Cmd::Folding, S("&Piegatura del codice")),
                           item(Cmd::FoldAll, S("Piega &tutto")),
                           item(Cmd::UnfoldAll, S("Espan&di tutto")),
                           separator(),
                           item(Cmd::ZoomIn, S("Aumenta &zoom"), "Ctrl++; Ctrl+="),
                           item(Cmd::ZoomOut, S("Riduci z&oom"), "Ctrl+-"),
                           item(Cmd::ZoomReset, S("Zoom &normale"), "Ctrl+0")};
        } else if (menu.name == u"mnuEdit") {
            // These land after Inserisci and Verifica, because buildTable appends those two
            // submenus to Modifica before calling this function.
            menu.items += {
                separator(),
                item(Cmd::ToggleComment, S("C&ommenta / decommenta"), "Ctrl+/"),
                item(Cmd::IndentLines, S("&Aumenta rientro\tTab")),
                item(Cmd::UnindentLines, S("Riduci &rientro\tShift+Tab")),
                separator(),
                submenu(
                    "mnuSegnalibri", S("Segna&libri"),
                    {item(Cmd::ToggleBookmark, S("&Metti / togli segnalibro"), "Ctrl+F2"),
                     item(Cmd::NextBookmark, S("Segnalibro &successivo"), "F4"),
                     item(Cmd::PreviousBookmark, S("Segnalibro &precedente"), "Shift+F4"),
                     item(Cmd::ClearBookmarks, S("&Togli tutti i segnalibri"), "Ctrl+Shift+F2")})};
        }
    }
}

QList<MenuSpec> buildTable()
{
    using S = QString;
    QList<MenuSpec> t;
    // Each MenuSpec is written in field order: name, caption, inMenuBar, items.
    t.append(
        {S("mnuFile"),
         S("&File"),
         true,
         {item(Cmd::OpenFile, S("&Apri..."), "Ctrl+O"), separator(),
          item(Cmd::SaveFile, S("&Salva..."), "Ctrl+W"),
          item(Cmd::SaveFileAs, S("Salva &come..."), "Ctrl+K"), separator(),
          item(Cmd::NewWindow, S("Nuova &finestra"), "Ctrl+Shift+N"), separator(),
          item(Cmd::Print, S("Stam&pa..."), "Ctrl+Shift+P"),
          item(Cmd::PrintPreview, S("Anteprima di s&tampa")),
          item(Cmd::ExportPdf, S("Esporta in P&DF...")), separator(),
          submenu("MnuDosToU", S("Con&verti"),
                  {item(Cmd::DosToUnix, S("DOS -> Unix")), item(Cmd::UnixToDos, S("Unix -> DOS"))}),
          separator(), tick(Cmd::SaveOnExit, S("Salva in &uscita")), separator(),
          item(Cmd::Exit, S("&Uscita"))}});
    // Added after Uscita, so the recent documents stand last in File.
    t.last().items += recentFileItems();
    t.append(
        {S("mnuEdit"),
         S("&Modifica"),
         true,
         {item(Cmd::Cut, S("&Taglia"), "Ctrl+X"), item(Cmd::Copy, S("&Copia"), "Ctrl+C"),
          item(Cmd::Paste, S("&Incolla"), "Ctrl+V"), separator(),
          item(Cmd::DateTime, S("&Data e Ora"), "F5"), separator(),
          item(Cmd::SelectAll, S("&Seleziona tutto"), "Ctrl+A"), separator(),
          item(Cmd::Bold, S("&Grassetto"), "Ctrl+G"), item(Cmd::Italic, S("Cors&ivo"), "Ctrl+I"),
          item(Cmd::Underline, S("So&ttolineato"), "Ctrl+S"),
          item(Cmd::Paragraph, S("&Paragrafo"), "Ctrl+P"), separator(),
          item(Cmd::ReplaceAll, S("Sostituisci t&utto..."), "Ctrl+H"), separator(),
          // The find bar and going to a line.
          item(Cmd::Find, S("T&rova..."), "Ctrl+F"),
          item(Cmd::FindNext, S("Trova successiv&o"), "F3"),
          item(Cmd::FindPrevious, S("Trov&a precedente"), "Shift+F3"),
          item(Cmd::GoToLine, S("Vai a&lla riga..."), "Ctrl+L"),
          item(Cmd::SiteSearch, S("Cerca nel sit&o..."), "Ctrl+Shift+F"),
          item(Cmd::SiteReplace, S("Sostituisci nel si&to..."), "Ctrl+Shift+H"), separator(),
          item(Cmd::EditTag, S("&Modifica tag"), "F2"),
          item(Cmd::MatchingTag, S("&Vai al tag corrispondente"), "Ctrl+J"),
          item(Cmd::SelectElement, S("Seleziona &elemento"), "Ctrl+Shift+J")}});
    t.last().items += insertItems();
    t.last().items += checkItems();
    t.append(
        {S("mnuVisual"),
         S("&Visualizza"),
         true,
         {tick(Cmd::EditorToolbar, S("Comandi &Editor")),
          tick(Cmd::HtmlToolbar, S("Comandi &HTML")), tick(Cmd::FormToolbar, S("Comandi &Form")),
          separator(), tick(Cmd::StatusBar, S("Barra di &Stato")), separator(),
          tick(Cmd::AutoClose, S("&Chiusura automatica dei tag")),
          tick(Cmd::AutoComplete, S("Completamento &automatico")),
          item(Cmd::Complete, S("Co&mpleta"), "Ctrl+Space"),
          // The live preview beside the source: a tick with a key of its own.
          separator(), MenuItemSpec{QString(Cmd::Preview), S("&Anteprima"), S("F12"), true, {}, {}},
          // The site panel on the left of the editor.
          MenuItemSpec{QString(Cmd::SitePanel), S("S&ito"), S("Ctrl+Shift+E"), true, {}, {}},
          item(Cmd::ChooseSiteFolder, S("Scegli carte&lla del sito..."))}});
    // The "&&" shows one ampersand; the same rule makes "Sostituisci &&, \"" show a single "&".
    t.append({S("mnuFonts"),
              S("&Fonts && Caratteri"),
              true,
              {item(Cmd::WebFonts, S("&Seleziona Font per il Web")), separator(),
               item(Cmd::PageStyle, S("&Definisce stile pagina")),
               item(Cmd::RemoveLinkUnderline, S("&Elimina Sottolineatura Links")), separator(),
               item(Cmd::EditorFontName, S("Seleziona &Font per ZenfoEditor")), separator(),
               submenu("SpeCharMnu", S("&Caratteri Speciali"),
                       {tick(Cmd::AccentsFromKeyboard, S("Accentate da Tastiera")), separator(),
                        item(Cmd::ReplaceAccents, S("Sostituisci accentate")),
                        item(Cmd::ReplaceSpecialCharacters, S("Sostituisci &&, \"")), separator(),
                        item(Cmd::CharacterPalette, S("Caratteri..."))})}});
    t.append({S("mnuBrowser"),
              S("&Browsers"),
              true,
              {item(Cmd::ViewInFirstBrowser, S("Vedi file con &MSIE"), "Ctrl+M"),
               item(Cmd::ViewInSecondBrowser, S("Vedi con &Navigator"), "Ctrl+N"),
               item(Cmd::ViewInOtherBrowser, S("Vedi con altro &Browser"), "Ctrl+B"), separator(),
               item(Cmd::BrowserPaths, S("&Percorsi Browsers")), separator(),
               item(Cmd::SaveSettings, S("&Salva Parametri"))}});
    t.append({S("DolMnu"),
              S("Dravena"),
              true,
              {item(Cmd::MunicipalityStandardPage, S("Crea pagina Standard")), separator(),
               item(Cmd::MunicipalityData, S("Ins. Dati Comune")),
               item(Cmd::MunicipalityIndexPage, S("Crea Pagina Index")),
               item(Cmd::MunicipalityDataPage, S("Crea Pagina Dati")), separator(),
               item(Cmd::MunicipalityFooter, S("Ins. Coda semplice")),
               item(Cmd::MunicipalityFooterWithAddresses, S("Ins. Coda con Indirizzi"))}});
    // The price icons stay array elements, so FindMenuItem reaches them by their array names with
    // "(0)" to "(5)".
    t.append({S("dvMnu"),
              S("Duvessa"),
              true,
              {item(Cmd::FirmStandardPage, S("Crea Pagina Standard")), separator(),
               item(Cmd::PriceListSettings, S("Param. Pag. Listino")),
               submenu("InsEleMnu", S("Ins. elemento"),
                       {element(Cmd::PriceIconArray, 0, S("@tele@ - Telefonare")),
                        element(Cmd::PriceIconArray, 1, S("@new@ - Novità")),
                        element(Cmd::PriceIconArray, 2, S("@ok@ - Disponibile")),
                        element(Cmd::PriceIconArray, 3, S("@no@ - Non disponibile")),
                        element(Cmd::PriceIconArray, 4, S("@info@ - Informazioni")),
                        element(Cmd::PriceIconArray, 5, S("@noinfo@ - No informazioni"))}),
               item(Cmd::PriceListPage, S("Crea Pagina Listino"))}});
    t.append({S("mnuHlp"),
              S("&?"),
              true,
              {item(Cmd::Help, S("&Help")), item(Cmd::About, S("&About...")), separator(),
               item(Cmd::ProgramWebPage, S("Zenfo on the &Web"))}});

    // Popup menus of the HTML toolbar buttons.
    t.append({S("mnuCase"),
              S("FissaMaiuscole"),
              false,
              {item(Cmd::UpperCase, S("minuscolo -> MAIUSCOLO")),
               item(Cmd::LowerCase, S("MAIUSCOLO -> minuscolo"))}});
    // Cmd::ParagraphWithOptions is named here, while the Inserisci item that reaches it has a
    // different name. A lookup by that command therefore finds this item.
    t.append({S("mnuPara"),
              S("Paragrafo"),
              false,
              {item(Cmd::ParagraphTags, S("Inserisci TAG <P>...</P>")),
               item(Cmd::ParagraphWithOptions, S("TAG <P> con parametri...")),
               item(Cmd::FormatParagraph, S("Formatta Paragrafo"))}});
    t.append({S("mnuRule"),
              S("Riga Orizzontale"),
              false,
              {item(Cmd::PlainRule, S("Tag <HR> semplice")),
               item(Cmd::RuleWithOptions, S("Tag <HR> con parametri"))}});
    t.append(
        {S("MnuCitazione"),
         S("Citazione"),
         false,
         {item(Cmd::Quotes, S("Doppi Apici")), item(Cmd::QuotesItalic, S("Doppi Apici e Corsivo")),
          item(Cmd::BlockQuote, S("<BlockQuote>...</BlockQuote>"))}});
    t.append({S("mnuJava"),
              S("JavaScript"),
              false,
              {element(Cmd::JavaScriptArray, 0, S("JavaScript1")),
               element(Cmd::JavaScriptArray, 1, S("JavaScript2")),
               element(Cmd::JavaScriptArray, 2, S("JavaScript3"))}});
    t.append({S("mnuColore"),
              S("Colori"),
              false,
              {item(Cmd::PickColor, S("Scelta colore...")),
               item(Cmd::AnalyzeColor, S("Analisi colore...")),
               item(Cmd::PresetColor, S("Inserisci colore predefinito"))}});
    // Runs last so that it finds Visualizza and Modifica; the editor items then follow Verifica in
    // Modifica.
    addEditorViewItems(t);
    return t;
}

// Depth first in table order: an item is compared before its children, so the first match in menu
// order wins. Separators have empty names, so searching for "" returns the first separator.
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

// Built on the first call. A function-local static is initialised only once, even with concurrent
// callers, and the returned reference stays valid for the rest of the program.
const QList<MenuSpec>& MainMenuTable()
{
    static const QList<MenuSpec> table = buildTable();
    return table;
}

// Names are matched, not `runs` targets: Cmd::PickColor resolves to its item under Colori, not to
// the Inserisci item that runs it. The pointer points into the static table, so it stays valid.
const MenuItemSpec* FindMenuItem(const QString& name)
{
    for (const MenuSpec& menu : MainMenuTable()) {
        if (const MenuItemSpec* found = findIn(menu.items, name))
            return found;
    }
    return nullptr;
}

// ("Image2", 5) gives "Image2(5)"; the index is written in decimal, with a minus sign when
// negative.
QString ArrayName(const QString& array, int index)
{
    return array + u'(' + QString::number(index) + u')';
}

namespace {

// The editor toolbar's buttons that run a menu item.
struct MenuButton {
    // An image index of the Image1 array.
    int index;
    Cmd::Name command;
};
// Only odd indices appear, the raised buttons. Any index not listed falls through to its array
// element name in ToolbarCommand.
constexpr MenuButton EditorMenuButtons[] = {
    {1, Cmd::Exit},
    {3, Cmd::OpenFile},
    {7, Cmd::SaveFile},
    {11, Cmd::ViewInFirstBrowser},
    {13, Cmd::ViewInSecondBrowser},
    {17, Cmd::Cut},
    {19, Cmd::Copy},
    {21, Cmd::Paste},
    {33, Cmd::FormToolbar},
    {35, Cmd::About},
    {37, Cmd::Help},
};

}  // namespace

const QList<ToolbarSpec>& ToolbarTable()
{
    // Each row gives array, image count, first bitmap and first string. For example, Image2's
    // image 5 shows bitmap 1105 and, being odd, carries tooltip string 2105.
    static const QList<ToolbarSpec> table{
        {QStringLiteral("Image1"), 38, 1200, 2200},
        {QStringLiteral("Image2"), 40, 1100, 2100},
        {QStringLiteral("Image3"), 12, 1300, 2300},
    };
    return table;
}

QString ToolbarCommand(const QString& array, int index)
{
    // Only Image1 has buttons that run menu items. ("Image1", 3) gives Cmd::OpenFile's name, while
    // ("Image1", 4) gives "Image1(4)" and any Image2 or Image3 index gives its own element name.
    if (array == u"Image1") {
        // A linear scan over the eleven entries. An index listed twice would resolve to the first.
        for (const MenuButton& b : EditorMenuButtons) {
            if (b.index == index)
                return QString(b.command);
        }
    }
    return ArrayName(array, index);
}
