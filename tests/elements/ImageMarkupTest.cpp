/*
 * Exercises the image markup helpers with plain values and no dialog. A browsed file name becomes
 * a source, an alt text and a size label, and those fields plus the layout choices become an IMG
 * tag. A picture path is made relative to the page being edited, the alignment and text-flow
 * choices exclude each other, and browse errors become message text. Most cases are gtest tables
 * whose rows carry their own names, so a failing row is reported by name. Browsed and With build
 * each row's fields from what a browse would leave, then apply small edits.
 */
#include "elements/ImageMarkup.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The dialog's fields after browsing `result` (a file of 1534 bytes) with `form`, for the page
// `page`.
ImageFields Browsed(const char* result, ResultForm form, const char* page = "")
{
    // Only source, alt and sizeLabel come from the browse, and every other field keeps its
    // ImageFields default. ByNameDefaults therefore shows those defaults: Foto.GIF becomes SRC
    // foto.gif, there is no ALIGN, BORDER is "0", and ALT is the name followed by " (1534
    // bytes/.GIF)".
    const ImageBrowseResult browse = ImageFromBrowse(S(result), form, 1534, S(page));
    ImageFields f;
    f.source = browse.source;
    f.alt = browse.alt;
    f.sizeLabel = browse.sizeLabel;
    return f;
}

// One row of the tag table: name becomes the instance name, fields is the dialog state, and
// expected is the exact tag text.
struct TagCase {
    const char* name;
    ImageFields fields;
    const char* expected;
};

class ImageTagTable : public ::testing::TestWithParam<TagCase> { };

TEST_P(ImageTagTable, BuildsTheTag)
{
    // Whole strings are compared, so the rows also fix the attribute order: SRC, ALIGN, HSPACE,
    // VSPACE, BORDER, ALT.
    EXPECT_EQ(ImageTag(GetParam().fields), S(GetParam().expected));
}

// The fields are taken by value, so the edits land on a copy and a shared base such as ByName
// stays as browsed for later rows.
ImageFields With(ImageFields f, const std::function<void(ImageFields&)>& change)
{
    change(f);
    return f;
}

// Built once at namespace scope before any test runs, and used as the base of more than one row.
const ImageFields ByName = Browsed("Foto.GIF", ResultForm::NameAlone);

// The last argument names each instance after its row, so row names must be unique and use only
// characters gtest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageTagTable,
    ::testing::Values(
        TagCase{"ByNameDefaults", ByName,
                "<IMG SRC=\"foto.gif\" BORDER=\"0\" ALT=\"Foto.GIF (1534 bytes/.GIF)\">"},
        TagCase{
            "FullPathMiddle",
            With(Browsed("C:\\Web\\img\\Foto.GIF", ResultForm::FullPath, "C:\\Pagine\\index.htm"),
                 [](ImageFields& f) {
                     // lowerCase is on by default, which is how ByName gets foto.gif; turning it
                     // off keeps the case of the relative path. From C:\Pagine\index.htm, the
                     // picture C:\Web\img\Foto.GIF is one folder up, giving ../Web/img/Foto.GIF
                     // with forward slashes.
                     f.lowerCase = false;
                     // An alignment writes only ALIGN; with no text flow chosen, no HSPACE or
                     // VSPACE appear.
                     f.align = ImageAlign::Middle;
                 }),
            "<IMG SRC=\"../Web/img/Foto.GIF\" ALIGN=MIDDLE BORDER=\"0\" "
            "ALT=\"Foto.GIF (1534 bytes/.GIF)\">"},
        TagCase{"FullPathBesideThePage",
                With(Browsed("/home/anna/web/Foto.GIF", ResultForm::FullPath,
                             "/home/anna/web/index.htm"),
                     [](ImageFields& f) { f.lowerCase = false; }),
                "<IMG SRC=\"Foto.GIF\" BORDER=\"0\" "
                "ALT=\"Foto.GIF (1534 bytes/.GIF)\">"},
        TagCase{"RightWithDistancesAndBorder",
                With(ByName,
                     [](ImageFields& f) {
                         // A text flow writes its own ALIGN value, RIGHT here, and brings the two
                         // distances as HSPACE and VSPACE. The border flag turns BORDER="0" into
                         // "1".
                         f.textFlow = TextFlow::Right;
                         f.horizontalSpace = S("5");
                         f.verticalSpace = S("10");
                         f.border = true;
                     }),
                "<IMG SRC=\"foto.gif\" ALIGN=RIGHT HSPACE=5 VSPACE=10 BORDER=\"1\" "
                "ALT=\"Foto.GIF (1534 bytes/.GIF)\">"},
        TagCase{"TypedByHand",
                With({},
                     [](ImageFields& f) {
                         // Starts from default fields, as when the name is typed instead of
                         // browsed. sizeLabel is empty, so ALT carries the alt text alone, and SRC
                         // logo.gif is already lower case.
                         f.source = S("logo.gif");
                         f.alt = S("Logo");
                     }),
                "<IMG SRC=\"logo.gif\" BORDER=\"0\" ALT=\"Logo\">"},
        TagCase{"LeftDistancesTrimmed",
                With({},
                     [](ImageFields& f) {
                         f.source = S("a.gif");
                         f.textFlow = TextFlow::Left;
                         // Blanks around the distances are trimmed in the tag: " 5" gives HSPACE=5
                         // and "7 " gives VSPACE=7.
                         f.horizontalSpace = S(" 5");
                         f.verticalSpace = S("7 ");
                     }),
                "<IMG SRC=\"a.gif\" ALIGN=LEFT HSPACE=5 VSPACE=7 BORDER=\"0\" ALT=\"\">"},
        TagCase{"EmptyDistances",
                With({},
                     [](ImageFields& f) {
                         f.source = S("a.gif");
                         f.textFlow = TextFlow::Left;
                         // Both distances are cleared explicitly, whatever their defaults. Empty
                         // distances drop HSPACE and VSPACE entirely instead of writing empty
                         // values, while ALIGN=LEFT from the flow stays.
                         f.horizontalSpace.clear();
                         f.verticalSpace.clear();
                     }),
                "<IMG SRC=\"a.gif\" ALIGN=LEFT BORDER=\"0\" ALT=\"\">"},
        TagCase{"Top",
                With({},
                     [](ImageFields& f) {
                         f.source = S("a.gif");
                         // Top and Bottom are alignments, not text flows, so they write ALIGN
                         // without any distances.
                         f.align = ImageAlign::Top;
                     }),
                "<IMG SRC=\"a.gif\" ALIGN=TOP BORDER=\"0\" ALT=\"\">"},
        TagCase{"Bottom",
                With({},
                     [](ImageFields& f) {
                         f.source = S("a.gif");
                         f.align = ImageAlign::Bottom;
                     }),
                "<IMG SRC=\"a.gif\" ALIGN=BOTTOM BORDER=\"0\" ALT=\"\">"},
        TagCase{"PercentKept",
                With({},
                     [](ImageFields& f) {
                         // Neither the percent escape in the source nor the percent in the alt
                         // text is touched. Only the source is lower-cased, giving
                         // sconto%20estate.gif, and ALT keeps its case.
                         f.source = S("Sconto%20Estate.GIF");
                         f.alt = S("-50% oggi");
                     }),
                "<IMG SRC=\"sconto%20estate.gif\" BORDER=\"0\" ALT=\"-50% oggi\">"},
        TagCase{"AccentsLowerCased",
                With({},
                     [](ImageFields& f) {
                         // Lower-casing covers accented letters as well: PERCHÈ.GIF becomes
                         // perchè.gif, while the alt text keeps È.
                         f.source = S("PERCHÈ.GIF");
                         f.alt = S("È");
                     }),
                "<IMG SRC=\"perchè.gif\" BORDER=\"0\" ALT=\"È\">"}),
    [](const auto& param) { return std::string(param.param.name); });

// path is the picture's path and expected the result; the page it is measured from is picked by
// the test from the form of path.
struct PathCase {
    const char* name;
    const char* path;
    const char* expected;
};

class ImagePathFromPageTable : public ::testing::TestWithParam<PathCase> { };

// The pages are in /home/anna/sito, C:\Pagine and \\server\pub\sito.
TEST_P(ImagePathFromPageTable, RelativeToThePagesFolder)
{
    const QString path = S(GetParam().path);
    // A leading slash picks the Unix page and a leading double backslash the server page; anything
    // else gets the drive page. For example, D:\a.gif is measured against C:\Pagine\index.htm and
    // comes back unchanged because it is on another drive.
    const QString page = path.startsWith(u'/') ? S("/home/anna/sito/index.htm")
        : path.startsWith(S("\\\\"))           ? S("\\\\server\\pub\\sito\\a.htm")
                                               : S("C:\\Pagine\\index.htm");
    EXPECT_EQ(ImagePathFromPage(path, page), S(GetParam().expected));
}

// Relative results use forward slashes even for backslash input. Folders are matched component by
// component from the root, not by name, so /home/sito/a.gif still climbs two levels. A drive
// letter matches in either case and with either slash. Another drive or another server keeps the
// input as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImagePathFromPageTable,
    ::testing::Values(PathCase{"Beside", "/home/anna/sito/Foto.GIF", "Foto.GIF"},
                      PathCase{"Below", "/home/anna/sito/img/Foto.GIF", "img/Foto.GIF"},
                      PathCase{"BesideTheFolder", "/home/anna/img/Foto.GIF", "../img/Foto.GIF"},
                      PathCase{"FarAway", "/srv/a.gif", "../../../srv/a.gif"},
                      PathCase{"SameNameElsewhere", "/home/sito/a.gif", "../../sito/a.gif"},
                      PathCase{"DriveOneLevelDown", "C:\\Web\\img\\a.gif", "../Web/img/a.gif"},
                      PathCase{"DriveSpelledOtherwise", "c:/Pagine/img/a.gif", "img/a.gif"},
                      PathCase{"OtherDriveKeepsTheFullPath", "D:\\a.gif", "D:\\a.gif"},
                      PathCase{"Server", "\\\\server\\pub\\img\\a.gif", "../img/a.gif"},
                      PathCase{"OtherServer", "\\\\altro\\pub\\a.gif", "\\\\altro\\pub\\a.gif"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ImagePathFromPage, UntitledOrRootPages)
{
    // An empty page name, as for an untitled document, leaves the path exactly as given.
    EXPECT_EQ(ImagePathFromPage(S("/home/anna/a.gif"), {}), S("/home/anna/a.gif"));
    // A page in the root folder, or a page path of just "/", gives the path with its leading slash
    // dropped.
    EXPECT_EQ(ImagePathFromPage(S("/home/anna/a.gif"), S("/index.htm")), S("home/anna/a.gif"));
    EXPECT_EQ(ImagePathFromPage(S("/home/anna/a.gif"), S("/")), S("home/anna/a.gif"));
}

TEST(ImageFromBrowse, NameAloneAndFullPath)
{
    // In NameAlone form, source and alt are the name as given, with no lower-casing. The size
    // label is a blank, then the byte count passed in, then the bracketed unit and extension.
    const ImageBrowseResult alone = ImageFromBrowse(S("Foto.GIF"), ResultForm::NameAlone, 1534,
                                                    S("/srv/www/index.htm"));
    EXPECT_EQ(alone.source, S("Foto.GIF"));
    EXPECT_EQ(alone.alt, S("Foto.GIF"));
    EXPECT_EQ(alone.sizeLabel, S(" (1534 bytes/.GIF)"));

    // In FullPath form, the source is made relative to the page, so /srv/www/a.htm gives
    // img/banner.jpeg. The alt text is the bare file name, and a size of 0 still produces a label.
    const ImageBrowseResult full = ImageFromBrowse(S("/srv/www/img/banner.jpeg"),
                                                   ResultForm::FullPath, 0, S("/srv/www/a.htm"));
    EXPECT_EQ(full.source, S("img/banner.jpeg"));
    EXPECT_EQ(full.alt, S("banner.jpeg"));
    // The expected labels end with the name's last four characters: .GIF for Foto.GIF, but jpeg
    // for banner.jpeg.
    EXPECT_EQ(full.sizeLabel, S(" (0 bytes/jpeg)"));
}

// steps drives a fresh ImageLayout; align and textFlow are the state expected after those steps.
struct LayoutCase {
    const char* name;
    std::function<void(ImageLayout&)> steps;
    ImageAlign align;
    TextFlow textFlow;
};

class ImageLayoutTable : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(ImageLayoutTable, KeepsTheGroupsApart)
{
    ImageLayout layout;
    GetParam().steps(layout);
    // Each bitmap number is its group's base plus the enumerator's integer value, so the picture
    // follows the current choice in every row.
    EXPECT_EQ(layout.align(), GetParam().align);
    EXPECT_EQ(layout.textFlow(), GetParam().textFlow);
    EXPECT_EQ(layout.alignBitmap(), 1350 + int(GetParam().align));
    EXPECT_EQ(layout.textFlowBitmap(), 1354 + int(GetParam().textFlow));
}

// Choosing a real value in one group resets the other group to None, and choosing None leaves the
// other group alone. A typed distance drops any alignment and sets Left, but keeps Right when
// Right is already chosen.
INSTANTIATE_TEST_SUITE_P(Cases, ImageLayoutTable,
                         ::testing::Values(LayoutCase{"Start", [](ImageLayout&) {},
                                                      ImageAlign::None, TextFlow::None},
                                           LayoutCase{"TopAfterLeftDropsTheFlow",
                                                      [](ImageLayout& l) {
                                                          l.chooseTextFlow(TextFlow::Left);
                                                          // Top is an alignment, so choosing it after Left
                                                          // resets the text flow to None.
                                                          l.chooseAlign(ImageAlign::Top);
                                                      },
                                                      ImageAlign::Top, TextFlow::None},
                                           LayoutCase{"RightAfterMiddleDropsTheAlignment",
                                                      [](ImageLayout& l) {
                                                          l.chooseAlign(ImageAlign::Middle);
                                                          l.chooseTextFlow(TextFlow::Right);
                                                      },
                                                      ImageAlign::None, TextFlow::Right},
                                           LayoutCase{"NoneKeepsTheOtherGroup",
                                                      [](ImageLayout& l) {
                                                          l.chooseTextFlow(TextFlow::Right);
                                                          l.chooseAlign(ImageAlign::None);
                                                      },
                                                      ImageAlign::None, TextFlow::Right},
                                           LayoutCase{"DistanceTypedChoosesLeft",
                                                      [](ImageLayout& l) { l.distanceTyped(); },
                                                      ImageAlign::None, TextFlow::Left},
                                           LayoutCase{"DistanceTypedDropsTheAlignment",
                                                      [](ImageLayout& l) {
                                                          l.chooseAlign(ImageAlign::Bottom);
                                                          l.distanceTyped();
                                                      },
                                                      ImageAlign::None, TextFlow::Left},
                                           LayoutCase{"DistanceTypedKeepsRight",
                                                      [](ImageLayout& l) {
                                                          l.chooseTextFlow(TextFlow::Right);
                                                          l.distanceTyped();
                                                      },
                                                      ImageAlign::None, TextFlow::Right}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ImageBrowseErrorText, ThreeForms)
{
    // The too-large error ignores the passed text and gives a fixed two-line message split by CR
    // LF. The picture loader error puts its prefix before the passed text. Another code, 53 here,
    // is written as the number, a blank and the text.
    EXPECT_EQ(ImageBrowseErrorText(ImageTooLargeError, {}),
              S("Errore 60000\r\nFile troppo grande: preview non disponibile!"));
    EXPECT_EQ(ImageBrowseErrorText(PictureLoaderError, S("Formato immagine non riconosciuto")),
              S("Errore DLL: 50003 Formato immagine non riconosciuto"));
    EXPECT_EQ(ImageBrowseErrorText(53, S("Impossibile trovare il file")),
              S("53 Impossibile trovare il file"));
}

}  // namespace
