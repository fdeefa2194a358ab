#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The line editor of the frameset dialog: group and frame lines built from the fields, the list
// of lines with its five commands and their warnings, and the final text.

struct FrameGroupFields {
    bool columns = false;  // the group divides into columns instead of rows
    QString firstSize = QStringLiteral("*");
    QString secondSize = QStringLiteral("*");
    QString frameBorder = QStringLiteral("0");
    QString border = QStringLiteral("0");
    QString spacing = QStringLiteral("0");
};

struct FrameFields {
    QString name{};
    QString document{};
    QString marginHeight = QStringLiteral("0");  // "Alto/Basso:"
    QString marginWidth = QStringLiteral("0");   // "Dx/Sx:"
    QString scrolling = QStringLiteral("AUTO");
    bool noResize = false;
};

// <FRAMESET ROWS="*,*" FRAMEBORDER=0 BORDER=0 FRAMESPACING=0>; only the sizes are trimmed.
QString FrameGroupLine(const FrameGroupFields& fields);

// <FRAME NAME="main" SRC="menu.htm" MARGINWIDTH="0" MARGINHEIGHT="0" SCROLLING="AUTO">, with
// " NORESIZE" before the ">" when asked. Values go in as typed.
QString FrameLine(const FrameFields& fields);

// What a field shows when it loses the focus: a size reading 0 becomes "*", a border or margin
// reading 0 becomes "0"; any other text stays as typed ("30%", "2*").
QString CorrectedFrameSize(const QString& text);
QString CorrectedFrameNumber(const QString& text);

// The warnings of the five commands; shown with the title "Attenzione" and the exclamation icon.
enum class FrameWarning { None, GroupFirst, NoLine, NoLineToClose, NoLineToDelete };
QString FrameWarningText(FrameWarning warning);

// The lines, the selected line, and whether a line is being edited in place.
class FramesetLines {
public:
    static constexpr int NoSelection = -1;

    const QStringList& lines() const { return lines_; }
    int selected() const { return selected_; }
    void select(int index);
    bool editing() const { return editing_; }

    // "Inserisci" while browsing: appends a built line, whatever line is selected; a frame line
    // cannot be the first line.
    FrameWarning insert(const QString& line);
    // "Inserisci" while editing: the edited text takes the place of the line under edit (at the
    // end when that line is gone) and the list is browsed again.
    void confirmEdit(const QString& editedText);
    // "Rientra": four blanks in front of the selected line; the selection is cleared.
    FrameWarning indent();
    // "Edita": while browsing, starts editing the selected line (its text in `lineText`);
    // while editing, abandons the edit.
    FrameWarning edit(QString* lineText);
    // "Fine Set": a "</FRAMESET>" line directly after the selected line.
    FrameWarning closeSet();
    // "Elimina": abandons an edit in progress, then removes the selected line.
    FrameWarning remove();

    // Every line followed by CR LF, with a closing "</FRAMESET>" line added when the last line
    // is not exactly that; "" for an empty list.
    QString finalText() const;

private:
    bool hasSelectedLine() const;

    QStringList lines_;
    int selected_ = NoSelection;
    int remembered_ = NoSelection;
    bool editing_ = false;
};

// A frameset element's lines for the dialog: blank lines left out, a closing "</FRAMESET>"
// spelt as the dialog spells it so that it is not closed twice.
QStringList FramesetLinesOf(QStringView element);
