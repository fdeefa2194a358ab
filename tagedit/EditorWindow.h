#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class QsciScintilla;

// A stretch of the document around a position, as text with the kind of each character
// (markup or skipped) taken from the editor's colouring and from the text itself. Positions in
// the editor are bytes; in the window they are characters.
class EditorWindow {
public:
    // The bytes from `around` - `radius` to `around` + `radius`, cut to whole characters.
    EditorWindow(QsciScintilla& editor, long around, long radius);

    const QString& text() const { return text_; }
    const QByteArray& kinds() const { return kinds_; }
    // The character index of editor position `bytePos` (which must lie in the window).
    qsizetype indexOf(long bytePos) const;
    // The editor position of character index `index` (0 to text().size()).
    long bytePos(qsizetype index) const { return first_ + bytes_[size_t(index)]; }

private:
    long first_ = 0;
    QString text_;
    QByteArray kinds_;
    std::vector<int> bytes_;  // byte offset of each character from first_, one more at the end
};
