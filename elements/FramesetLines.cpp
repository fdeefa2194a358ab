/*
 * Builds the frameset lines the dialog offers and keeps the list they are edited in.
 * FrameGroupLine and FrameLine each turn a field struct into one tag line. FramesetLines holds the
 * lines with a selected index, a remembered index and an editing flag, and every command returns a
 * FrameWarning that FrameWarningText turns into a message. edit must run before confirmEdit,
 * because edit records which line the edited text replaces. finalText joins the list for output,
 * and FramesetLinesOf splits an existing element back into lines for reopening.
 */
#include "elements/FramesetLines.h"

#include "core/TagTokens.h"
#include "core/TemplateFill.h"
#include "elements/LeadingNumber.h"

namespace {

const QString Marker = QStringLiteral("%");
const QString CloseLine = QStringLiteral("</FRAMESET>");

}  // namespace

QString FrameGroupLine(const FrameGroupFields& f)
{
    TemplateText line(Marker);
    // Only the two sizes share one pair of markers, around "*,*". The three border values after
    // them go in without markers, as the header's example shows.
    line.tmpl(f.columns ? u"<FRAMESET COLS=%" : u"<FRAMESET ROWS=%");
    line.value(f.firstSize.trimmed()).tmpl(u",").value(f.secondSize.trimmed());
    line.tmpl(u"% FRAMEBORDER=").value(f.frameBorder);
    line.tmpl(u" BORDER=").value(f.border);
    line.tmpl(u" FRAMESPACING=").value(f.spacing).tmpl(u">");
    return line.take();
}

QString FrameLine(const FrameFields& f)
{
    TemplateText line(Marker);
    line.tmpl(u"<FRAME NAME=%").value(f.name);
    line.tmpl(u"% SRC=%").value(f.document);
    line.tmpl(u"% MARGINWIDTH=%").value(f.marginWidth);
    line.tmpl(u"% MARGINHEIGHT=%").value(f.marginHeight);
    // NORESIZE comes after the marker that closes the scrolling value, so it stands outside that
    // value.
    line.tmpl(u"% SCROLLING=%").value(f.scrolling).tmpl(u"%");
    if (f.noResize)
        line.tmpl(u" NORESIZE");
    line.tmpl(u">");
    return line.take();
}

QString CorrectedFrameSize(const QString& text)
{
    // A field reading "0" becomes "*", while "30%" keeps its text because its leading number is
    // not zero.
    return LeadingNumber(text) == 0.0 ? QStringLiteral("*") : text;
}

QString CorrectedFrameNumber(const QString& text)
{
    return LeadingNumber(text) == 0.0 ? QStringLiteral("0") : text;
}

QString FrameWarningText(FrameWarning warning)
{
    switch (warning) {
    case FrameWarning::GroupFirst:
        return QStringLiteral("Occorre inserire prima un gruppo cornici");
    case FrameWarning::NoLine:
        return QStringLiteral("Nessun rigo selezionato o lista vuota!");
    case FrameWarning::NoLineToClose:
        return QStringLiteral("selezionare il rigo dopo cui chiudere il set!");
    case FrameWarning::NoLineToDelete:
        return QStringLiteral("selezionare il rigo da cancellare!");
    case FrameWarning::None:
        break;
    }
    return {};
}

void FramesetLines::select(int index)
{
    // An index out of range, such as -1 or lines_.size(), clears the selection instead of keeping
    // the old one.
    selected_ = index >= 0 && index < lines_.size() ? index : NoSelection;
}

bool FramesetLines::hasSelectedLine() const
{
    // A selected but empty line counts as no selection, so every command refuses it.
    return selected_ != NoSelection && !lines_[selected_].isEmpty();
}

FrameWarning FramesetLines::insert(const QString& line)
{
    // Only a first line starting with "<FRAME NA" is refused. "<FRAMESET" differs right after
    // "<FRAME", so a group line is always accepted as the first line.
    if (lines_.isEmpty() && line.startsWith(QStringLiteral("<FRAME NA")))
        return FrameWarning::GroupFirst;
    lines_.append(line);
    return FrameWarning::None;
}

void FramesetLines::confirmEdit(const QString& editedText)
{
    // remembered_ is the index that edit recorded. If it is -1, or past the end after lines were
    // removed, the text is appended instead.
    if (remembered_ >= 0 && remembered_ < lines_.size())
        lines_[remembered_] = editedText;
    else
        lines_.append(editedText);
    editing_ = false;
}

FrameWarning FramesetLines::indent()
{
    // The selection is remembered even when the command fails, so a later confirmEdit uses this
    // index.
    remembered_ = selected_;
    if (!hasSelectedLine())
        return FrameWarning::NoLine;
    lines_[selected_].prepend(QStringLiteral("    "));
    selected_ = NoSelection;
    return FrameWarning::None;
}

FrameWarning FramesetLines::edit(QString* lineText)
{
    if (editing_) {
        editing_ = false;
        return FrameWarning::None;
    }
    remembered_ = selected_;
    if (!hasSelectedLine())
        return FrameWarning::NoLine;
    if (lineText)
        *lineText = lines_[selected_];
    editing_ = true;
    return FrameWarning::None;
}

FrameWarning FramesetLines::closeSet()
{
    remembered_ = selected_;
    if (!hasSelectedLine())
        return FrameWarning::NoLineToClose;
    // The selection stays on the same line, so the new close line sits at selected_ + 1.
    lines_.insert(selected_ + 1, CloseLine);
    return FrameWarning::None;
}

FrameWarning FramesetLines::remove()
{
    editing_ = false;
    remembered_ = selected_;
    if (!hasSelectedLine())
        return FrameWarning::NoLineToDelete;
    lines_.removeAt(selected_);
    selected_ = NoSelection;
    return FrameWarning::None;
}

QString FramesetLines::finalText() const
{
    if (lines_.isEmpty())
        return {};
    QString text;
    for (const QString& line : lines_)
        text += line + QStringLiteral("\r\n");
    // The comparison is exact, so an indented "    </FRAMESET>" as the last line still gets a
    // second close. Two tag lines give three CR LF lines.
    if (lines_.last() != CloseLine)
        text += CloseLine + QStringLiteral("\r\n");
    return text;
}

QStringList FramesetLinesOf(QStringView element)
{
    QStringList lines;
    for (QStringView line : element.tokenize(u'\n')) {
        // Chopping the CR makes CR LF text split into the same lines as LF text.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines << line.toString();
    }
    // When IsWord accepts the trimmed last line, it is rewritten to the exact spelling finalText
    // compares against, indent included, so no second close is added.
    if (!lines.isEmpty() && IsWord(lines.last().trimmed(), "</FRAMESET>"))
        lines.last() = QStringLiteral("</FRAMESET>");
    return lines;
}
