#pragma once

#include "core/FileNames.h"
#include "core/TagTokens.h"

#include <QString>

// The IMG element of the image dialog and the rules of its fields.

// How the image aligns with the text line ("Nessuno", "Alto", "Medio", "Basso") and how text
// flows round it ("Nessuno", "A Sinistra", "A Destra"). The values are the places of the option
// buttons in their groups.
enum class ImageAlign { None, Top, Middle, Bottom };
enum class TextFlow { None, Left, Right };

// The two option groups. At most one group holds a choice other than "Nessuno".
class ImageLayout {
public:
    static constexpr int AlignCount = 4;
    static constexpr int TextFlowCount = 3;

    ImageAlign align() const { return align_; }
    TextFlow textFlow() const { return textFlow_; }
    // Sketches of the two choices, by bitmap number.
    int alignBitmap() const { return 1350 + int(align_); }
    int textFlowBitmap() const { return 1354 + int(textFlow_); }

    void chooseAlign(ImageAlign align);
    void chooseTextFlow(TextFlow flow);
    // A distance was typed: distances only mean something when text flows round.
    void distanceTyped();

private:
    ImageAlign align_ = ImageAlign::None;
    TextFlow textFlow_ = TextFlow::None;
};

// What the image dialog holds when it is confirmed.
struct ImageFields {
    QString source;  // SRC as typed or browsed
    bool lowerCase = true;
    ImageAlign align = ImageAlign::None;
    TextFlow textFlow = TextFlow::None;
    QString horizontalSpace = QStringLiteral("0");
    QString verticalSpace = QStringLiteral("0");
    bool border = false;
    QString alt;        // the alternative text as typed
    QString sizeLabel;  // " (1534 bytes/.gif)" after a browse, "" before
};

// <IMG SRC="foto.gif" ALIGN=RIGHT HSPACE=5 VSPACE=10 BORDER="1" ALT="Foto.GIF (1534 bytes/.GIF)">.
// Typed texts are written as typed; only SRC is lower-cased when asked, only the distances
// are trimmed.
QString ImageTag(const ImageFields& fields);

// The source field for a full path: the picture's path from the folder of the page
// `pageFile`, with "/" between folders: Foto.GIF beside the page, img/Foto.GIF below it,
// ../img/Foto.GIF beside its folder. Without a page (an untitled one), or when the two lie
// under different roots (drives, servers), the full path as it is. "\" and "/" both separate
// folders; names are compared exactly.
QString ImagePathFromPage(const QString& path, const QString& pageFile);

// The fields a browse fills in from the file dialog's result.
struct ImageBrowseResult {
    QString source;     // the file name alone, or the path mapped by ImagePathFromPage
    QString alt;        // the bare file name
    QString sizeLabel;  // " (" + length + " bytes/" + last four characters + ")"
};
ImageBrowseResult ImageFromBrowse(const QString& result, ResultForm form, qint64 length,
                                  const QString& pageFile);

// Files up to this many bytes are previewed.
inline constexpr qint64 ImagePreviewLimit = 120000;
inline constexpr int ImageTooLargeError = 60000;
inline constexpr int PictureLoaderError = 50003;

// The text of the "Errore" box a failed browse step shows.
QString ImageBrowseErrorText(int number, const QString& description);

FileFilters ImageBrowseFilters();
inline const QString ImageBrowseDefaultExtension = QStringLiteral("*.gif");
inline const QString ImageMissingText = QStringLiteral("Inserire il nome di un'immagine!");

// An image's tag read back into the dialog's fields (what the dialog cannot show stays out), and
// the tag the dialog writes from them unchanged.
ImageFields ImageFieldsFromTag(const TagTokens& tag);
QString RewrittenImageTag(const TagTokens& tag);
