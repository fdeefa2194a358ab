/*
 * Builds the about box's texts from numbered StringTable strings and works out where the box goes
 * on the screen. Each function reads its strings anew on every call and caches nothing.
 * BoxPosition offsets a notionally centred main window and then clamps the box inside the
 * available screen area.
 */
#include "help/AboutInfo.h"

#include "core/QuoteMarker.h"
#include "core/StringTable.h"

#include <algorithm>

namespace About {
namespace {

// String numbers of the about box.
enum Text {
    // Each value is the number passed to StringTable::text, so changing a value makes the box read
    // a different string.
    Description = 200,
    ReleaseDate = 201,
    Credit = 202,
    AreaCode = 203,
    Telephone = 204,
    Disclaimer1 = 205,
    Disclaimer2 = 206,
    CaptionPrefix = 207,
    VersionPrefix = 208,
    MailTip = 209,
    WebTip = 210,
    SysInfoUnavailable = 211,
    MailAddress = 212,
    HomePage = 213,
    ProgramPage = 214,
};

QString text(Text number)
{
    return StringTable::text(number);
}

// Keeps [pos, pos + size) inside [low, low + room) where it can; a box larger than the room
// keeps its top-left corner on the screen.
int clampInto(int pos, int size, int low, int room)
{
    // With pos 1900, size 400, low 0 and room 1920, min gives 1520 and max keeps 1520; with size
    // 2000, min gives -80 and max pulls it back to 0.
    return std::max(low, std::min(pos, low + room - size));
}

}  // namespace

QString VersionText()
{
    return text(VersionPrefix) + QString::number(VersionMajor) + u'.' +
        QString::number(VersionMinor) + u'.' + QString::number(VersionRevision);
}

QString Caption(const QString& programTitle)
{
    return text(CaptionPrefix) + programTitle;
}

QString DescriptionText()
{
    return text(Description) + text(ReleaseDate);
}

QString ContactText()
{
    // The literal "Telefono (" and ") " frame the area code; the credit line sits above, after a
    // line break.
    return text(Credit) + u'\n' + QStringLiteral("Telefono (") + text(AreaCode) +
        QStringLiteral(") ") + text(Telephone);
}

QString DisclaimerText()
{
    // The two parts are joined with a space before the quote markers are resolved, so a marker
    // pair that spans both parts is still resolved.
    return QuoteMarker::Resolve(text(Disclaimer1) + u' ' + text(Disclaimer2));
}

QString MailTooltip()
{
    return text(MailTip);
}

QString WebTooltip()
{
    return text(WebTip);
}

QString SysInfoUnavailableText()
{
    return text(SysInfoUnavailable);
}

QString AuthorMailUrl()
{
    return QStringLiteral("mailto:") + text(MailAddress);
}

QString AuthorHomeUrl()
{
    return text(HomePage);
}

QString ProgramPageUrl()
{
    return text(ProgramPage);
}

QPoint BoxPosition(const QRect& screen, const QSize& mainOuter, const QSize& boxOuter)
{
    // Integer division throughout. With screen (0, 0, 1920, 1080) and a main window of 1000 by
    // 800, left is 0 + 460 + 250 = 710 and top is 0 + 140 + 160 = 300; a 400 by 300 box fits, so
    // it lands at (710, 300).
    const int left = screen.x() + (screen.width() - mainOuter.width()) / 2 + mainOuter.width() / 4;
    const int top = screen.y() + (screen.height() - mainOuter.height()) / 2 +
        mainOuter.height() / 5;
    return {clampInto(left, boxOuter.width(), screen.x(), screen.width()),
            clampInto(top, boxOuter.height(), screen.y(), screen.height())};
}

}  // namespace About
