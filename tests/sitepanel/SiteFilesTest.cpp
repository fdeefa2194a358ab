/*
 * Checks the pure helpers behind the site panel, with no window: how a file name maps to a kind,
 * the label shown for that kind and whether it opens in the editor; the IMG and A tags written for
 * a dropped picture or page, with paths relative to the page's folder; the base folder used for a
 * page never saved; and the key=value text that SitePlace reads and rewrites. Each table-driven
 * loop streams the case's name into the failure message, so a failing row names itself.
 */
#include "sitepanel/SiteFiles.h"
#include "sitepanel/SitePlace.h"

#include <gtest/gtest.h>

// The extension is matched in any case ("STORIA.HTML", "stile.Css", "foto.GIF"). A name with no
// dot, even one that is just "htm", is Other with an empty label, as is an unknown extension like
// zip. Pages, style sheets, scripts and text open as documents; pictures do not.
TEST(SiteFiles, KindsByExtensionInAnyCase)
{
    // One row per file name: the expected kind, the label the tree shows for it, and whether
    // opening it loads it into the editor.
    const struct {
        const char* name;
        SiteFileKind kind;
        const char* shown;
        bool opens;
    } cases[] = {
        {"index.htm", SiteFileKind::Page, "Pagina HTML", true},
        {"STORIA.HTML", SiteFileKind::Page, "Pagina HTML", true},
        {"stile.Css", SiteFileKind::StyleSheet, "Foglio di stile", true},
        {"menu.js", SiteFileKind::Script, "Script", true},
        {"leggimi.txt", SiteFileKind::Text, "Testo", true},
        {"foto.GIF", SiteFileKind::Picture, "Immagine", false},
        {"foto.jpeg", SiteFileKind::Picture, "Immagine", false},
        {"logo.png", SiteFileKind::Picture, "Immagine", false},
        {"archivio.zip", SiteFileKind::Other, "", false},
        {"senza", SiteFileKind::Other, "", false},
        {"htm", SiteFileKind::Other, "", false},
    };
    for (const auto& c : cases) {
        const SiteFileKind kind = SiteFileKindOf(QString::fromLatin1(c.name));
        EXPECT_EQ(kind, c.kind) << c.name;
        EXPECT_EQ(SiteFileKindName(kind), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(OpensAsDocument(kind), c.opens) << c.name;
    }
    // The second argument marks a folder, and it wins over the extension: a folder named like a
    // picture is still Folder.
    EXPECT_EQ(SiteFileKindOf(QStringLiteral("immagini.gif"), true), SiteFileKind::Folder);
    EXPECT_EQ(SiteFileKindName(SiteFileKind::Folder), QStringLiteral("Cartella"));
}

// The page sits in /sito/sezione, so a picture in the same folder is written as its bare name, one
// in a subfolder as "img/…", and one in a sibling folder climbs with "../". A width and height of
// 0 drop both attributes. ALT is only the file name. A quote is percent-encoded in SRC (%22) but
// written as &quot; in ALT.
TEST(SiteFiles, DroppedPictureAndPageArePathsFromThePage)
{
    const QString page = QStringLiteral("/sito/sezione/pagina.htm");
    const struct {
        const char* file;
        int width, height;
        const char* written;
    } cases[] = {
        {"/sito/sezione/Foto.GIF", 120, 80,
         "<IMG SRC=\"Foto.GIF\" WIDTH=\"120\" HEIGHT=\"80\" BORDER=\"0\" ALT=\"Foto.GIF\">"},
        {"/sito/sezione/img/a b.png", 1, 2,
         "<IMG SRC=\"img/a b.png\" WIDTH=\"1\" HEIGHT=\"2\" BORDER=\"0\" ALT=\"a b.png\">"},
        {"/sito/img/logo.jpg", 0, 0, "<IMG SRC=\"../img/logo.jpg\" BORDER=\"0\" ALT=\"logo.jpg\">"},
        // A quote cannot end the attribute early.
        {"/sito/sezione/x\"y.gif", 3, 4,
         "<IMG SRC=\"x%22y.gif\" WIDTH=\"3\" HEIGHT=\"4\" BORDER=\"0\" ALT=\"x&quot;y.gif\">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DroppedPictureTag(QString::fromUtf8(c.file), page, c.width, c.height),
                  QString::fromUtf8(c.written))
            << c.file;

    // The link text is the base name without its last extension, so "Storia.Antica.html" gives
    // "Storia.Antica". That text is HTML-escaped, while HREF keeps "a&b<c>.htm" as it is.
    const struct {
        const char* file;
        const char* written;
    } links[] = {
        {"/sito/sezione/altra.htm", "<A HREF=\"altra.htm\">altra</A>"},
        {"/sito/storia/Storia.Antica.html",
         "<A HREF=\"../storia/Storia.Antica.html\">"
         "Storia.Antica</A>"},
        {"/sito/sezione/a&b<c>.htm", "<A HREF=\"a&b<c>.htm\">a&amp;b&lt;c&gt;</A>"},
    };
    for (const auto& l : links)
        EXPECT_EQ(DroppedPageLink(QString::fromUtf8(l.file), page), QString::fromUtf8(l.written))
            << l.file;
}

// A page that has a path is its own base. An unsaved page (empty name) takes its base from the
// site folder, and links are then made relative to that folder.
TEST(SiteFiles, APageNeverSavedStartsFromTheSiteFolder)
{
    EXPECT_EQ(DropBase(QStringLiteral("/a/b.htm"), QStringLiteral("/sito")),
              QStringLiteral("/a/b.htm"));
    // The returned base is passed where a page path would go, so "/sito/sotto/p.htm" comes out as
    // "sotto/p.htm".
    const QString base = DropBase(QString(), QStringLiteral("/sito"));
    EXPECT_EQ(DroppedPageLink(QStringLiteral("/sito/sotto/p.htm"), base),
              QStringLiteral("<A HREF=\"sotto/p.htm\">p</A>"));
    // Neither: the full path.
    EXPECT_EQ(DropBase(QString(), QString()), QString());
    EXPECT_EQ(DroppedPageLink(QStringLiteral("/sito/p.htm"), QString()),
              QStringLiteral("<A HREF=\"/sito/p.htm\">p</A>"));
}

// parse on empty bytes gives hidden, no folder and width 0. withValue rewrites an existing key on
// its own line: Larghezza stays first, now 250, and ends in LF instead of CRLF. The unknown Altro
// line is kept, and missing keys are added. So 2 old lines plus 2 new ones give 4 newlines.
TEST(SitePlace, ValuesReadAndWrittenOnTopOfTheFile)
{
    SitePlace::Values none = SitePlace::parse({});
    EXPECT_FALSE(none.shown);
    EXPECT_EQ(none.folder, QString());
    EXPECT_EQ(none.width, 0);

    // Another program's line and an unknown one stay; a value is replaced where it stands.
    QByteArray file = "Larghezza=300\r\nAltro=x\n";
    file = SitePlace::withValue(file, SitePlace::ShownKey, QStringLiteral("true"));
    file = SitePlace::withValue(file, SitePlace::WidthKey, QStringLiteral("250"));
    // The folder holds a backslash, a newline, an '=' and a non-ASCII letter. parse must give it
    // back unchanged, and the count of 4 newlines shows its embedded newline was not written as a
    // line break.
    const QString odd = QStringLiteral("/siti/a\\b\nc=d è");
    file = SitePlace::withValue(file, SitePlace::FolderKey, odd);
    EXPECT_EQ(file.count('\n'), 4) << file.constData();
    EXPECT_TRUE(file.startsWith("Larghezza=250\n")) << file.constData();
    EXPECT_TRUE(file.contains("Altro=x")) << file.constData();
    const SitePlace::Values v = SitePlace::parse(file);
    EXPECT_TRUE(v.shown);
    EXPECT_EQ(v.width, 250);
    EXPECT_EQ(v.folder, odd);

    // A negative width, a non-numeric one or a key with no '=' all read as 0. An unrecognised
    // shown value such as "forse" reads as false.
    for (const char* bad : {"Larghezza=-4", "Larghezza=molto", "Larghezza"})
        EXPECT_EQ(SitePlace::parse(bad).width, 0) << bad;
    EXPECT_FALSE(SitePlace::parse("Mostra=forse").shown);
}
