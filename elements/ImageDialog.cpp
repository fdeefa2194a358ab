/*
 * Builds and runs the image-insertion dialog. It has a source field with a file chooser, two radio
 * groups (alignment and text flow) with sketches, a preview square, alternative text and a border
 * check. layout_ holds the chosen alignment and text flow: radio toggles and typed distances
 * update it first, and showLayout then copies it back onto both groups and their sketches. browse
 * reads the chosen file's length, fills the fields from ImageFromBrowse and loads a preview.
 * setFields and fields move an ImageFields in and out of the controls, and confirm turns fields()
 * into the result tag with ImageTag.
 */
#include "elements/ImageDialog.h"

#include "core/Document.h"
#include "core/ErrorCodes.h"
#include "kit/FileDialogs.h"
#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "platform/Platform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The preview label has this fixed size and scaled contents, so every picture is stretched to fill
// the 128 by 128 square whatever its proportions.
const QSize PreviewSize(128, 128);

QLineEdit* makeField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    DialogKit::selectAllOnFocus(field);
    return field;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const char* caption, bool ticked)
{
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(ticked);
    return check;
}

// Why the picture loader gave up, in words the author can act on.
QString ReaderErrorText(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("Impossibile trovare il file");
    case QImageReader::DeviceError:
        return QStringLiteral("Impossibile leggere il file");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("Formato dell'immagine non riconosciuto");
    case QImageReader::InvalidDataError:
        return QStringLiteral("Il file non contiene un'immagine valida");
    default:
        return QStringLiteral("Immagine non leggibile");
    }
}

}  // namespace

ImageDialog::ImageDialog(const Document& document, Platform& platform, QWidget* parent)
    : ResultDialog(parent)
    , document_(document)
    , platform_(platform)
{
    setObjectName(ObjectName);
    DialogKit::prepareWindow(*this, QStringLiteral("Inserisci Immagine"));
    build();
    // These defaults are set only after build has connected the groups, so checking the buttons
    // runs the toggle handlers and layout_ starts on option 0 of each group.
    AlignOpt_[0]->setChecked(true);
    TextOpt_[0]->setChecked(true);
    ImgTxt_->setFocus();
}

QWidget* ImageDialog::buildSource()
{
    auto* imgFra = new QGroupBox(QStringLiteral("Immagine da inserire:"), this);
    imgFra->setObjectName(QStringLiteral("ImgFra"));
    ImgTxt_ = makeField(imgFra, "ImgTxt");
    ImgTxt_->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    auto* browse = new QPushButton(QStringLiteral("..."), imgFra);
    browse->setObjectName(QStringLiteral("ImgSrcCmd"));
    // With auto-default off, the browse button cannot become the dialog's default, so Enter typed
    // in the name field does not open the file chooser.
    browse->setAutoDefault(false);
    browse->setToolTip(QStringLiteral("Sfoglia"));
    LCaseChk_ = makeCheck(imgFra, "LCaseChk", "Nome del file in minuscolo", true);
    FullPathChk_ = makeCheck(imgFra, "FullPathChk", "Specifica percorso.", false);
    auto* grid = new QGridLayout(imgFra);
    grid->addWidget(ImgTxt_, 0, 0, 1, 2);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(LCaseChk_, 1, 0);
    grid->addWidget(FullPathChk_, 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(browse, &QPushButton::clicked, this, &ImageDialog::browse);
    return imgFra;
}

QWidget* ImageDialog::buildAlignment()
{
    static const char* const captions[] = {"Nessuno", "Alto", "Medio", "Basso"};
    auto* alignFra = new QGroupBox(QStringLiteral("Allineamento immagine:"), this);
    alignFra->setObjectName(QStringLiteral("AlignImgFra"));
    auto* options = new QVBoxLayout;
    alignGroup_ = new QButtonGroup(this);
    // Each button's id is its index. The toggle handler casts that id straight to ImageAlign, and
    // showLayout indexes AlignOpt_ by int(align), so the captions must follow the enum's order.
    for (int i = 0; i < ImageLayout::AlignCount; ++i) {
        AlignOpt_[i] = new QRadioButton(QString::fromLatin1(captions[i]), alignFra);
        AlignOpt_[i]->setObjectName(QStringLiteral("AlignOpt_%1").arg(i));
        alignGroup_->addButton(AlignOpt_[i], i);
        options->addWidget(AlignOpt_[i]);
    }
    options->addStretch(1);
    SrcImg_ = new DialogKit::PictureLabel(layout_.alignBitmap(), alignFra);
    SrcImg_->setObjectName(QStringLiteral("SrcImg"));
    auto* row = new QHBoxLayout(alignFra);
    row->addLayout(options);
    row->addWidget(SrcImg_, 0, Qt::AlignTop);
    connect(alignGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Each change of choice also reports the previously checked button turning off; only the
        // button turning on is acted on.
        if (!on)
            return;
        layout_.chooseAlign(ImageAlign(id));
        // showLayout re-checks buttons from layout_. Only buttons whose state actually changes
        // emit again, so any re-entry stops once the buttons match layout_.
        showLayout();
    });
    return alignFra;
}

QWidget* ImageDialog::buildPreview()
{
    auto* previewFra = new QGroupBox(QStringLiteral("Preview:"), this);
    previewFra->setObjectName(QStringLiteral("PreviewFra"));
    PrevImg_ = new QLabel(previewFra);
    PrevImg_->setObjectName(QStringLiteral("PrevImg"));
    PrevImg_->setFixedSize(PreviewSize);
    PrevImg_->setFrameShape(QFrame::StyledPanel);
    PrevImg_->setFrameShadow(QFrame::Sunken);
    PrevImg_->setScaledContents(true);
    (new QVBoxLayout(previewFra))->addWidget(PrevImg_, 0, Qt::AlignCenter);
    return previewFra;
}

QWidget* ImageDialog::buildTextFlow()
{
    static const char* const captions[] = {"Nessuno", "A Sinistra", "A Destra"};
    static const char* const distances[] = {"Distanza Orizzontale: ", "Distanza Verticale: "};
    auto* textFra = new QGroupBox(QStringLiteral("Disposizione del testo intorno alla figura: "),
                                  this);
    textFra->setObjectName(QStringLiteral("TextFra"));
    auto* grid = new QGridLayout(textFra);
    textGroup_ = new QButtonGroup(this);
    for (int i = 0; i < ImageLayout::TextFlowCount; ++i) {
        TextOpt_[i] = new QRadioButton(QString::fromLatin1(captions[i]), textFra);
        TextOpt_[i]->setObjectName(QStringLiteral("TextOpt_%1").arg(i));
        textGroup_->addButton(TextOpt_[i], i);
        grid->addWidget(TextOpt_[i], i, 0);
    }
    TextImg_ = new DialogKit::PictureLabel(layout_.textFlowBitmap(), textFra);
    TextImg_->setObjectName(QStringLiteral("TextImg"));
    grid->addWidget(TextImg_, 0, 1, 3, 2, Qt::AlignTop | Qt::AlignRight);
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(distances[i]), textFra);
        label->setObjectName(QStringLiteral("DistTxtLbl_%1").arg(i));
        DistTxt_[i] = makeField(textFra, i == 0 ? "DistTxt_0" : "DistTxt_1");
        // The two-character limit keeps a distance between 0 and 99. The width below fits "000"
        // plus 12 pixels of frame.
        DistTxt_[i]->setMaxLength(2);
        DistTxt_[i]->setText(QStringLiteral("0"));
        DistTxt_[i]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
        label->setBuddy(DistTxt_[i]);
        grid->addWidget(label, 3 + i, 0, 1, 2);
        grid->addWidget(DistTxt_[i], 3 + i, 2);
        // Distances only mean something when text flows round the image; typing one (not
        // passing through the field) lets the text flow.
        connect(DistTxt_[i], &QLineEdit::textEdited, this, [this] {
            layout_.distanceTyped();
            showLayout();
        });
    }
    connect(textGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        layout_.chooseTextFlow(TextFlow(id));
        showLayout();
    });
    return textFra;
}

QWidget* ImageDialog::buildAlternative()
{
    auto* altFra = new QGroupBox(QStringLiteral("Testo in alternativa:"), this);
    altFra->setObjectName(QStringLiteral("AltFra"));
    AltTxt_ = makeField(altFra, "AltTxt");
    AltTxtLbl_ = new QLabel(altFra);
    AltTxtLbl_->setObjectName(QStringLiteral("AltTxtLbl"));
    AltTxtLbl_->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    auto* row = new QHBoxLayout(altFra);
    row->addWidget(AltTxt_, 1);
    row->addWidget(AltTxtLbl_);
    return altFra;
}

void ImageDialog::build()
{
    QWidget* source = buildSource();
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildAlignment());
    middle->addWidget(buildTextFlow());
    middle->addWidget(buildPreview());
    QWidget* alternative = buildAlternative();
    BordoChk_ = makeCheck(this, "BordoChk", "Bordo = 1", false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BordoChk_);
    const DialogKit::OkCancel okCancel = DialogKit::addOkCancel(*this, buttons);
    connect(okCancel.ok, &ImageButton::clicked, this, &ImageDialog::confirm);

    auto* main = new QVBoxLayout(this);
    main->addWidget(source);
    main->addLayout(middle);
    main->addWidget(alternative);
    main->addLayout(buttons);
    // A fixed size constraint pins the dialog to its layout's size hint, so the user cannot resize
    // it.
    main->setSizeConstraint(QLayout::SetFixedSize);
    // The browse button is a local in buildSource, so it is looked up by its object name here.
    DialogKit::chainTabOrder({ImgTxt_, findChild<QPushButton*>(QStringLiteral("ImgSrcCmd")),
                              LCaseChk_, FullPathChk_, AlignOpt_[0], AlignOpt_[1], AlignOpt_[2],
                              AlignOpt_[3], TextOpt_[0], TextOpt_[1], TextOpt_[2], DistTxt_[0],
                              DistTxt_[1], AltTxt_, BordoChk_, okCancel.ok, okCancel.cancel});
}

// Both groups and their sketches as the layout has them.
void ImageDialog::showLayout()
{
    AlignOpt_[int(layout_.align())]->setChecked(true);
    TextOpt_[int(layout_.textFlow())]->setChecked(true);
    SrcImg_->setBitmap(layout_.alignBitmap());
    TextImg_->setBitmap(layout_.textFlowBitmap());
}

void ImageDialog::browse()
{
    // The form is read before the chooser opens. ChooseFile always returns a full path, and
    // InResultForm converts it afterwards.
    const ResultForm form = FullPathChk_->isChecked() ? ResultForm::FullPath
                                                      : ResultForm::NameAlone;
    // The full path is asked for in any case: the picture is read from it.
    const QString path = ChooseFile(platform_, ImageBrowseFilters(), QString(),
                                    ImageBrowseDefaultExtension, ResultForm::FullPath, this,
                                    QString());
    if (path.isEmpty())
        return;  // cancelled: the typed name stays
    const QString result = FileNames::InResultForm(path, form);
    const qint64 length = readLength(path);
    // An unreadable file, with a length of -1, reaches ImageFromBrowse as length 0.
    const ImageBrowseResult browsed = ImageFromBrowse(result, form, std::max<qint64>(length, 0),
                                                      document_.fileName);
    ImgTxt_->setText(browsed.source);
    // A length of -1 means readLength has already shown its message, so only the preview is
    // cleared. A file over ImagePreviewLimit gets an error instead of being decoded.
    if (length < 0)
        PrevImg_->clear();
    else if (length > ImagePreviewLimit)
        showError(ImageTooLargeError, QString());
    else
        showPreview(path);
    AltTxt_->setText(browsed.alt);
    AltTxtLbl_->setText(browsed.sizeLabel);
    // The tooltip shows the name in the form chosen, not the full path the preview was read from.
    PrevImg_->setToolTip(result);
}

// The file's length in bytes; -1, after a message, when it cannot be read.
qint64 ImageDialog::readLength(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // ErrorCodes maps the QFile failure to a number, and the message shows that number with
        // its description.
        const int number = ErrorCodes::fromFile(file);
        showError(number, ErrorCodes::description(number));
        return -1;
    }
    return file.size();
}

void ImageDialog::showPreview(const QString& path)
{
    QImageReader reader(path);
    const QImage picture = reader.read();
    // QImageReader returns a null image on any failure, and reader.error() tells which kind.
    // ReaderErrorText turns that into words.
    if (picture.isNull()) {
        PrevImg_->clear();
        showError(PictureLoaderError, ReaderErrorText(reader.error()));
        return;
    }
    PrevImg_->setPixmap(QPixmap::fromImage(picture));
}

void ImageDialog::showError(int number, const QString& description)
{
    platform_.messageBox(this, QStringLiteral("Errore"), ImageBrowseErrorText(number, description),
                         Platform::Icon::Exclamation, Platform::Buttons::Ok);
}

void ImageDialog::setFields(const ImageFields& f)
{
    ImgTxt_->setText(f.source);
    LCaseChk_->setChecked(f.lowerCase);
    // Alignment and text flow go through layout_ and showLayout rather than straight to the
    // buttons, so the sketches follow as well.
    layout_.chooseAlign(f.align);
    layout_.chooseTextFlow(f.textFlow);
    showLayout();
    // These setText calls do not fire textEdited, so loading distances leaves the layout's text
    // flow as set just above.
    DistTxt_[0]->setText(f.horizontalSpace);
    DistTxt_[1]->setText(f.verticalSpace);
    BordoChk_->setChecked(f.border);
    AltTxt_->setText(f.alt);
    AltTxtLbl_->setText(f.sizeLabel);
}

ImageFields ImageDialog::fields() const
{
    ImageFields f;
    f.source = ImgTxt_->text();
    f.lowerCase = LCaseChk_->isChecked();
    // Alignment and text flow are read from layout_, which showLayout keeps matching the checked
    // buttons.
    f.align = layout_.align();
    f.textFlow = layout_.textFlow();
    f.horizontalSpace = DistTxt_[0]->text();
    f.verticalSpace = DistTxt_[1]->text();
    f.border = BordoChk_->isChecked();
    f.alt = AltTxt_->text();
    f.sizeLabel = AltTxtLbl_->text();
    return f;
}

void ImageDialog::confirm()
{
    // The check is for an empty field only, so a name of blanks passes. On failure the dialog
    // stays open with the focus back on the name field.
    if (ImgTxt_->text().isEmpty()) {
        platform_.messageBox(this, QStringLiteral("Attenzione..."), ImageMissingText,
                             Platform::Icon::Exclamation, Platform::Buttons::Ok);
        ImgTxt_->setFocus();
        return;
    }
    // The result text is set before accept, so it is already in place when the dialog closes.
    setResultText(ImageTag(fields()));
    accept();
}

void ImageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centering runs after the base class handles the show, each time the dialog is shown, once
    // its fixed size is known.
    DialogKit::centerOnParent(*this);
}
