#pragma once

#include <QLatin1StringView>

// Every command of the menus and toolbars by what it does. The values are the commands' names
// (menu items, toolbar buttons "Image2(5)", control-array items "EditMnu(8)"): tests and the
// menu table find commands by them, so they never change.
namespace Cmd {

using Name = QLatin1StringView;

// File menu
inline constexpr Name OpenFile{"mnuFileApri"};
inline constexpr Name SaveFile{"mnuFileSalva"};
inline constexpr Name SaveFileAs{"mnuFileSaveAs"};
inline constexpr Name DosToUnix{"mnuDtoU"};
inline constexpr Name UnixToDos{"mnuUtoD"};
inline constexpr Name SaveOnExit{"mnuSaveEnd"};
inline constexpr Name Exit{"mnuFileEnd"};
// The last documents: items "mnuRecent(0)" to "mnuRecent(9)".
inline constexpr Name RecentFileArray{"mnuRecent"};
// File menu: another window, printing
inline constexpr Name NewWindow{"mnuNuovaFinestra"};
inline constexpr Name Print{"mnuStampa"};
inline constexpr Name PrintPreview{"mnuAnteprima"};
inline constexpr Name ExportPdf{"mnuEsportaPdf"};

// Edit menu
inline constexpr Name Cut{"EditMnu(0)"};
inline constexpr Name Copy{"EditMnu(1)"};
inline constexpr Name Paste{"EditMnu(2)"};
inline constexpr Name DateTime{"EditMnu(4)"};
inline constexpr Name SelectAll{"EditMnu(6)"};
inline constexpr Name Bold{"EditMnu(8)"};
inline constexpr Name Italic{"EditMnu(9)"};
inline constexpr Name Underline{"EditMnu(10)"};
inline constexpr Name Paragraph{"EditMnu(11)"};
inline constexpr Name ReplaceAll{"EditMnu(13)"};
inline constexpr Name EditTag{"mnuModificaTag"};
inline constexpr Name MatchingTag{"mnuTagCorrisp"};
inline constexpr Name SelectElement{"mnuSelElemento"};

// Edit menu: the find bar and going to a line
inline constexpr Name Find{"mnuFindBar"};
inline constexpr Name FindNext{"mnuFindNext"};
inline constexpr Name FindPrevious{"mnuFindPrevious"};
inline constexpr Name GoToLine{"mnuGoToLine"};
// Edit menu: find and replace in every page of the site's folder
inline constexpr Name SiteSearch{"mnuCercaSito"};
inline constexpr Name SiteReplace{"mnuSostituisciSito"};

// Edit > Inserisci: each runs a toolbar button
inline constexpr Name InsertMenuDocumentInit{"mnuInsDocumento"};
inline constexpr Name InsertMenuBody{"mnuInsBody"};
inline constexpr Name InsertMenuColor{"mnuInsColore"};
inline constexpr Name InsertMenuLink{"mnuInsLink"};
inline constexpr Name InsertMenuAnchor{"mnuInsAncora"};
inline constexpr Name InsertMenuImage{"mnuInsImmagine"};
inline constexpr Name InsertMenuTable{"mnuInsTabella"};
inline constexpr Name InsertMenuFrameset{"mnuInsFrameset"};
inline constexpr Name InsertMenuList{"mnuInsElenchi"};
inline constexpr Name InsertMenuRule{"mnuInsLinea"};
inline constexpr Name InsertMenuParagraph{"mnuInsParagrafo"};
inline constexpr Name InsertMenuFont{"mnuInsCarattere"};
inline constexpr Name InsertMenuForm{"mnuInsForm"};
inline constexpr Name InsertMenuCommandButton{"mnuInsCommand"};
inline constexpr Name InsertMenuOptionButton{"mnuInsOption"};
inline constexpr Name InsertMenuCheckButton{"mnuInsCheck"};
inline constexpr Name InsertMenuSelectList{"mnuInsCombo"};
inline constexpr Name InsertMenuTextField{"mnuInsTesto"};

// Edit > Verifica
inline constexpr Name SpellCheck{"mnuSpell"};
inline constexpr Name ValidatePage{"mnuValida"};
inline constexpr Name CheckLinks{"mnuLinks"};
inline constexpr Name CheckSite{"mnuSito"};
inline constexpr Name Problems{"mnuProblemi"};

// View menu
inline constexpr Name EditorToolbar{"mnuCmdEdit"};
inline constexpr Name HtmlToolbar{"mnuCmdHtml"};
inline constexpr Name FormToolbar{"mnuCmdForm"};
inline constexpr Name StatusBar{"mnuStatusBar"};
inline constexpr Name AutoClose{"mnuAutoClose"};
inline constexpr Name AutoComplete{"mnuAutoComplete"};
inline constexpr Name Complete{"mnuCompleta"};

// The editor's view, folding and zoom (Visualizza); comments, indentation and bookmarks
// (Modifica). Not items of the original menus: names of their own.
inline constexpr Name WrapLines{"mnuACapo"};
inline constexpr Name ShowWhitespace{"mnuSpazi"};
inline constexpr Name ShowLineEnds{"mnuFineRiga"};
inline constexpr Name IndentGuides{"mnuGuideRientro"};
inline constexpr Name Folding{"mnuPiegatura"};
inline constexpr Name FoldAll{"mnuPiegaTutto"};
inline constexpr Name UnfoldAll{"mnuEspandiTutto"};
inline constexpr Name ZoomIn{"mnuZoomPiu"};
inline constexpr Name ZoomOut{"mnuZoomMeno"};
inline constexpr Name ZoomReset{"mnuZoomNormale"};
inline constexpr Name ToggleComment{"mnuCommenta"};
inline constexpr Name IndentLines{"mnuRientroPiu"};
inline constexpr Name UnindentLines{"mnuRientroMeno"};
inline constexpr Name ToggleBookmark{"mnuSegnalibro"};
inline constexpr Name NextBookmark{"mnuSegnalibroSucc"};
inline constexpr Name PreviousBookmark{"mnuSegnalibroPrec"};
inline constexpr Name ClearBookmarks{"mnuSegnalibriVia"};
inline constexpr Name Preview{"mnuAnteprimaViva"};
// The site panel on the left of the editor, and the folder it shows.
inline constexpr Name SitePanel{"mnuPannelloSito"};
inline constexpr Name ChooseSiteFolder{"mnuCartellaSito"};

// Fonts & characters menu
inline constexpr Name WebFonts{"mnuFontNames(0)"};
inline constexpr Name PageStyle{"mnuFontNames(1)"};
inline constexpr Name RemoveLinkUnderline{"mnuFontNames(2)"};
inline constexpr Name EditorFontName{"mnuFontNames(3)"};
inline constexpr Name AccentsFromKeyboard{"CheckAccMnu"};
inline constexpr Name ReplaceAccents{"sostAccMnu"};
inline constexpr Name ReplaceSpecialCharacters{"sostCharMnu"};
inline constexpr Name CharacterPalette{"SpecialMnu(0)"};

// Browsers menu
inline constexpr Name ViewInFirstBrowser{"mnuMSIE"};
inline constexpr Name ViewInSecondBrowser{"mnuNavigator"};
inline constexpr Name ViewInOtherBrowser{"mnuBrow2"};
inline constexpr Name BrowserPaths{"mnuBrow"};
inline constexpr Name SaveSettings{"mnuSalvaPar"};

// Municipality pages menu
inline constexpr Name MunicipalityStandardPage{"PaginaMnu"};
inline constexpr Name MunicipalityData{"DatiMnu"};
inline constexpr Name MunicipalityIndexPage{"IndMnu"};
inline constexpr Name MunicipalityDataPage{"PagMnu"};
inline constexpr Name MunicipalityFooter{"mnuCoda(0)"};
inline constexpr Name MunicipalityFooterWithAddresses{"mnuCoda(1)"};

// Price-list pages menu
inline constexpr Name FirmStandardPage{"pagDvMnu"};
inline constexpr Name PriceListSettings{"ParaDvMnu"};
// The price icons: items "TextMnu(0)" to "TextMnu(5)".
inline constexpr Name PriceIconArray{"TextMnu"};
inline constexpr Name PriceListPage{"CreaLisMnu"};

// Help menu
inline constexpr Name Help{"mnuHelp"};
inline constexpr Name About{"mnuAbt"};
inline constexpr Name ProgramWebPage{"mnuWeb"};

// Popup menus of the HTML toolbar
inline constexpr Name UpperCase{"mnuCases(0)"};
inline constexpr Name LowerCase{"mnuCases(1)"};
inline constexpr Name ParagraphTags{"mnuParagrafo(0)"};
inline constexpr Name ParagraphWithOptions{"mnuParagrafo(1)"};
inline constexpr Name FormatParagraph{"mnuParagrafo(2)"};
inline constexpr Name PlainRule{"mnuHR(0)"};
inline constexpr Name RuleWithOptions{"mnuHR(1)"};
inline constexpr Name Quotes{"mnuCite(0)"};
inline constexpr Name QuotesItalic{"mnuCite(1)"};
inline constexpr Name BlockQuote{"mnuCite(2)"};
// The JavaScript skeletons: items "MnuJavaScript(0)" to "MnuJavaScript(2)".
inline constexpr Name JavaScriptArray{"MnuJavaScript"};
inline constexpr Name PickColor{"mnuColors(0)"};
inline constexpr Name AnalyzeColor{"mnuColors(1)"};
inline constexpr Name PresetColor{"mnuColors(2)"};

// Editor toolbar buttons with commands of their own (the others run a menu item)
inline constexpr Name NewDocument{"Image1(5)"};
inline constexpr Name Search{"Image1(9)"};
inline constexpr Name InsertText{"Image1(15)"};
inline constexpr Name LargerEditorFont{"Image1(23)"};
inline constexpr Name SmallerEditorFont{"Image1(25)"};
inline constexpr Name ToggleEditorFontFace{"Image1(27)"};
inline constexpr Name Table{"Image1(29)"};
inline constexpr Name Frameset{"Image1(31)"};

// HTML toolbar buttons
inline constexpr Name DocumentInit{"Image2(1)"};
inline constexpr Name Body{"Image2(3)"};
inline constexpr Name BoldButton{"Image2(5)"};
inline constexpr Name ItalicButton{"Image2(7)"};
inline constexpr Name UnderlineButton{"Image2(9)"};
inline constexpr Name CaseMenu{"Image2(11)"};
inline constexpr Name Center{"Image2(13)"};
inline constexpr Name Teletype{"Image2(15)"};
inline constexpr Name ParagraphMenu{"Image2(17)"};
inline constexpr Name LineBreak{"Image2(19)"};
inline constexpr Name Email{"Image2(21)"};
inline constexpr Name Link{"Image2(23)"};
inline constexpr Name List{"Image2(25)"};
inline constexpr Name FontTag{"Image2(27)"};
inline constexpr Name QuoteMenu{"Image2(29)"};
inline constexpr Name RuleMenu{"Image2(31)"};
inline constexpr Name Anchor{"Image2(33)"};
inline constexpr Name Image{"Image2(35)"};
inline constexpr Name JavaScriptMenu{"Image2(37)"};
inline constexpr Name ColorMenu{"Image2(39)"};

// Form toolbar buttons
inline constexpr Name Form{"Image3(1)"};
inline constexpr Name CommandButton{"Image3(3)"};
inline constexpr Name OptionButton{"Image3(5)"};
inline constexpr Name CheckButton{"Image3(7)"};
inline constexpr Name SelectList{"Image3(9)"};
inline constexpr Name TextField{"Image3(11)"};

}  // namespace Cmd
