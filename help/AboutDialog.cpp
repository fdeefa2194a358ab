/*
 * Builds the modal about box and the label type it uses as links. The constructor stacks a header
 * (icon, title, version, wrapped description), a rule, a row with the mail link and the globe
 * link, the legal notice and a row of two image buttons, then wires them; buildLinks creates
 * mailLink_ and webLink_, so it has to run before the connects that use them. An activated link
 * opens its address through Platform and reports a failure in a message box; the system
 * information button runs whatever the lookup returns. On each show the box moves to a spot that
 * About::BoxPosition works out from the screen of the parent's top-level window.
 */
#include "help/AboutDialog.h"

#include "kit/DialogKit.h"
#include "kit/ImageButton.h"
#include "core/StringTable.h"
#include "help/AboutInfo.h"
#include "platform/Platform.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Creates a label that the parent owns and gives it an object name, taking the name as Latin-1.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Copies the label's own font and palette and changes only the point size, the weight and the text
// colour, so the family and the other palette roles stay as they were.
void setFontLook(QLabel* l, qreal points, bool bold, const QColor& color)
{
    QFont f = l->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
}

// Width of the box's texts, in pixels.
constexpr int TextWidth = 420;

// A word-wrapped label with its height fixed for its width: layouts with a fixed size do not
// ask a label for its height at a given width, so a long text would be cut off.
void fixWrappedLabel(QLabel* l, int width)
{
    // The height is worked out for the same width that is fixed on the next line, so the wrapped
    // text fits exactly at that width under a fixed-size layout.
    l->setWordWrap(true);
    l->setFixedWidth(width);
    l->setFixedHeight(l->heightForWidth(width));
}

QFrame* line(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

// StrongFocus lets both Tab and a click give the label focus, which keyPressEvent needs for Enter
// and Space; the style sheet draws a dotted border while it has focus.
LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("LinkLabel:focus { border: 1px dotted palette(text); }"));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the label does not count, so pressing and then dragging off cancels the
    // activation; the base handler runs in every case.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // Return, keypad Enter and Space activate the link and are consumed here; any other key goes
    // on to QLabel.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

// The default lookup reads PATH each time it is called, not once at construction, because the
// lambda calls qEnvironmentVariable inside its body.
AboutDialog::AboutDialog(Platform& platform, const QString& programTitle, QWidget* parent)
    : QDialog(parent)
    , platform_(platform)
    , programTitle_(programTitle)
    , sysInfoLookup_([] { return SysInfo::Find(qEnvironmentVariable("PATH")); })
{
    setObjectName(ObjectName);
    // A fixed tool window with a close box but no minimize or maximize box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(About::Caption(programTitle_));

    auto* layout = new QVBoxLayout(this);
    // SetFixedSize fixes the dialog at the layout's size hint, and this is why the wrapped labels
    // get their heights set up front.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(buildHeader());
    layout->addWidget(line(this));
    // Creates mailLink_ and webLink_; the connects further down rely on them already existing.
    layout->addLayout(buildLinks());
    layout->addWidget(disclaimer());

    close_ = DialogKit::makeButton(this, QStringLiteral("cmdImg_1"), 10, 31);
    sysInfo_ = DialogKit::makeButton(this, QStringLiteral("cmdImg_3"), 14, 35);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    buttons->addWidget(sysInfo_);
    layout->addLayout(buttons);
    connect(close_, &ImageButton::clicked, this, &QDialog::accept);
    connect(sysInfo_, &ImageButton::clicked, this, &AboutDialog::StartSysInfo);
    connect(mailLink_, &LinkLabel::activated, this,
            [this] { openAddress(About::AuthorMailUrl()); });
    connect(webLink_, &LinkLabel::activated, this, [this] { openAddress(About::AuthorHomeUrl()); });
    // Tab goes from the mail link to the web link, then Close, then the system information button.
    DialogKit::chainTabOrder({mailLink_, webLink_, close_, sysInfo_});
    DialogKit::setKeyButtons(*this, close_);
    // Close holds the focus when the box opens.
    close_->setFocus();
}

QLayout* AboutDialog::buildHeader()
{
    auto* iconFrame = new QFrame(this);
    iconFrame->setFrameShape(QFrame::StyledPanel);
    auto* iconLayout = new QVBoxLayout(iconFrame);
    // The icon is created with the dialog as parent, but adding it to iconLayout moves it into
    // iconFrame.
    auto* icon = label(this, "picIcon", {});
    icon->setPixmap(QIcon(QStringLiteral(":/icons/zenfo-editor.svg")).pixmap(48, 48));
    iconLayout->addWidget(icon);

    auto* title = label(this, "lblTitle", programTitle_);
    setFontLook(title, 12, true, Qt::black);
    auto* version = label(this, "lblVersion", About::VersionText());
    setFontLook(version, 9.75, true, QColor(0x00, 0x00, 0x80));
    auto* description = label(this, "lblDescription_0", About::DescriptionText());
    // 340 pixels, which is 80 less than the notice's width, since the description shares its row
    // with the icon column and the 8-pixel gap.
    fixWrappedLabel(description, TextWidth - 80);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addWidget(description);
    texts->addStretch(1);
    auto* header = new QHBoxLayout;
    header->addWidget(iconFrame, 0, Qt::AlignTop);
    header->addSpacing(8);
    // Stretch factor 1 gives the text column any extra width, while the icon stays at the top.
    header->addLayout(texts, 1);
    return header;
}

QLayout* AboutDialog::buildLinks()
{
    mailLink_ = new LinkLabel(this);
    mailLink_->setObjectName(QStringLiteral("lblDescription_1"));
    mailLink_->setText(About::ContactText());
    mailLink_->setToolTip(About::MailTooltip());

    webLink_ = new LinkLabel(this);
    webLink_->setObjectName(QStringLiteral("Image1"));
    webLink_->setPixmap(QIcon(QStringLiteral(":/bitmaps/globe.svg")).pixmap(32, 32));
    webLink_->setToolTip(About::WebTooltip());

    auto* row = new QHBoxLayout;
    row->addWidget(mailLink_);
    row->addStretch(1);
    row->addWidget(webLink_, 0, Qt::AlignVCenter);
    return row;
}

QLabel* AboutDialog::disclaimer()
{
    auto* notice = label(this, "lblDisclaimer", About::DisclaimerText());
    QFont small = notice->font();
    // Ninety percent of the label's current size: a 10-point font becomes 9 points.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    notice->setFont(small);
    notice->setFrameShape(QFrame::StyledPanel);
    notice->setMargin(6);
    // The notice takes the full TextWidth, 420 pixels.
    fixWrappedLabel(notice, TextWidth);
    return notice;
}

void AboutDialog::openAddress(const QString& url)
{
    // When openUrl reports a failure, the message shows string 215, a line break and the address
    // itself, with the exclamation icon.
    if (!platform_.openUrl(url))
        platform_.messageBox(this, programTitle_, StringTable::text(215) + u'\n' + url,
                             Platform::Icon::Exclamation, Platform::Buttons::Ok);
}

void AboutDialog::StartSysInfo()
{
    // The same message covers two cases: the lookup finds no program, or startProgram returns
    // anything other than zero, which is the only result treated as success.
    const auto program = sysInfoLookup_();
    if (program && platform_.startProgram(program->program, program->arguments) == 0)
        return;
    platform_.messageBox(this, programTitle_, About::SysInfoUnavailableText(), Platform::Icon::None,
                         Platform::Buttons::Ok);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // The base handler runs first, and placement then happens on every show, using the box's frame
    // size at that moment.
    QDialog::showEvent(event);
    placeByMainWindow();
}

void AboutDialog::placeByMainWindow()
{
    // The reference is the parent's top-level window; with no parent, or no screen, the box stays
    // where Qt put it.
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = main ? main->screen() : this->screen();
    if (!main || !screen)
        return;
    // Only the main window's frame size is passed on; its position plays no part.
    move(About::BoxPosition(screen->availableGeometry(), main->frameGeometry().size(),
                            frameGeometry().size()));
}
