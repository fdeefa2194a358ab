#pragma once

#include <QObject>

class QsciScintilla;

// Shows the start and end tag of the element whose tag the caret is in with one editor
// indicator, and a tag without its partner with another. Only a bounded stretch of text around
// the caret is read, so a key costs the same on a page of any size.
class TagHighlighter final : public QObject {
    Q_OBJECT
public:
    static constexpr int MatchIndicator = 20;
    static constexpr int UnmatchedIndicator = 21;
    // How far from the tag under the caret its partner is looked for, in bytes.
    static constexpr long SearchRadius = 64 * 1024;

    explicit TagHighlighter(QsciScintilla& editor);
    // Marks the tags for the caret where it is now.
    void refresh();

private:
    void clear();
    void mark(int indicator, long from, long to);

    QsciScintilla& editor_;
    int markedCount_ = 0;  // ranges filled since the last clear
    long lastCaret_ = -1;
    bool changed_ = true;
};
