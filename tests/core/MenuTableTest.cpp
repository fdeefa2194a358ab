/*
 * Tests the static menu description. MainMenuTable yields the top-level menus, each marked as
 * belonging to the menu bar or as a popup. FindMenuItem looks items up by name and returns null
 * for names it does not hold. Indexed items are looked up through ArrayName with a base name and
 * an index. In captions '&' marks the access key and "&&" stands for a literal ampersand.
 */
#include "core/MenuTable.h"

#include <gtest/gtest.h>

TEST(MenuTable, TopLevelMenus)
{
    QStringList bar, popups;
    for (const MenuSpec& m : MainMenuTable())
        (m.inMenuBar ? bar : popups).append(m.caption);
    EXPECT_EQ(bar,
              (QStringList{"&File", "&Modifica", "&Visualizza", "&Fonts && Caratteri", "&Browsers",
                           "Dravena", "Duvessa", "&?"}));
    EXPECT_EQ(popups,
              (QStringList{"FissaMaiuscole", "Paragrafo", "Riga Orizzontale", "Citazione",
                           "JavaScript", "Colori"}));
}

TEST(MenuTable, EditMenuShortcutsAndCaptions)
{
    struct Item {
        int index;
        const char* caption;
        const char* shortcut;
    };
    // Indices 3, 5, 7 and 12 are missing on purpose: those slots are separators, which must have
    // no item spec.
    const Item items[] = {
        {0, "&Taglia", "Ctrl+X"},          {1, "&Copia", "Ctrl+C"},
        {2, "&Incolla", "Ctrl+V"},         {4, "&Data e Ora", "F5"},
        {6, "&Seleziona tutto", "Ctrl+A"}, {8, "&Grassetto", "Ctrl+G"},
        {9, "Cors&ivo", "Ctrl+I"},         {10, "So&ttolineato", "Ctrl+S"},
        {11, "&Paragrafo", "Ctrl+P"},      {13, "Sostituisci t&utto...", "Ctrl+H"},
    };
    for (const Item& i : items) {
        const MenuItemSpec* spec = FindMenuItem(ArrayName(QStringLiteral("EditMnu"), i.index));
        // ASSERT ends the test on a missing item, because the following lines dereference spec.
        ASSERT_NE(spec, nullptr) << i.index;
        EXPECT_EQ(spec->caption, QString::fromUtf8(i.caption));
        EXPECT_EQ(spec->shortcut, QString::fromLatin1(i.shortcut));
    }
    // Separators are expected to give null from the lookup.
    for (int separator : {3, 5, 7, 12})
        EXPECT_EQ(FindMenuItem(ArrayName(QStringLiteral("EditMnu"), separator)), nullptr);
}

TEST(MenuTable, OtherItems)
{
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool tick;
    };
    // The shortcut field may hold two keys joined by "; ", as in "Ctrl++; Ctrl+=". A caption may
    // carry a tab and a key hint while its shortcut field stays empty. The last field is compared
    // with checkable.
    const Item items[] = {
        {"mnuFileApri", "&Apri...", "Ctrl+O", false},
        {"mnuFileSalva", "&Salva...", "Ctrl+W", false},
        {"mnuFileSaveAs", "Salva &come...", "Ctrl+K", false},
        {"mnuSaveEnd", "Salva in &uscita", "", true},
        {"mnuStatusBar", "Barra di &Stato", "", true},
        {"mnuAnteprimaViva", "&Anteprima", "F12", true},
        {"mnuPannelloSito", "S&ito", "Ctrl+Shift+E", true},
        {"mnuCartellaSito", "Scegli carte&lla del sito...", "", false},
        {"CheckAccMnu", "Accentate da Tastiera", "", true},
        {"sostCharMnu", "Sostituisci &&, \"", "", false},
        {"mnuMSIE", "Vedi file con &MSIE", "Ctrl+M", false},
        {"mnuNavigator", "Vedi con &Navigator", "Ctrl+N", false},
        {"mnuBrow2", "Vedi con altro &Browser", "Ctrl+B", false},
        {"TextMnu(1)", "@new@ - Novità", "", false},
        {"mnuWeb", "Zenfo on the &Web", "", false},
        {"mnuCite(2)", "<BlockQuote>...</BlockQuote>", "", false},
        {"mnuCommenta", "C&ommenta / decommenta", "Ctrl+/", false},
        {"mnuRientroPiu", "&Aumenta rientro\tTab", "", false},
        {"mnuZoomPiu", "Aumenta &zoom", "Ctrl++; Ctrl+=", false},
        {"mnuPiegatura", "&Piegatura del codice", "", true},
        {"mnuSegnalibro", "&Metti / togli segnalibro", "Ctrl+F2", false},
    };
    for (const Item& i : items) {
        // Names and shortcuts are plain ASCII, so they are converted with fromLatin1. Captions use
        // fromUtf8 because some contain accented letters.
        const MenuItemSpec* spec = FindMenuItem(QString::fromLatin1(i.name));
        ASSERT_NE(spec, nullptr) << i.name;
        EXPECT_EQ(spec->caption, QString::fromUtf8(i.caption)) << i.name;
        EXPECT_EQ(spec->shortcut, QString::fromLatin1(i.shortcut)) << i.name;
        EXPECT_EQ(spec->checkable, i.tick) << i.name;
    }
}
