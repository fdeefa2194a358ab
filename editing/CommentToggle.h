#pragma once

#include "editing/LineEdits.h"

#include <QByteArrayView>
#include <QList>

// Commenting out part of a page and bringing it back. The kind of comment follows the text
// around it: HTML takes <!-- -->, the content of a STYLE element /* */ and the content of a
// SCRIPT element //. Everything works on a stretch of the page's UTF-8 bytes; positions are
// byte offsets into what is given.

enum class CommentContext { Html, Style, Script };

struct CommentScan {
    CommentContext context = CommentContext::Html;
    // Where the comment still open at the position starts ("<!--" in HTML, "/*" in the
    // content of a STYLE element), or -1.
    qsizetype openComment = -1;
};

// What `position` lies in, read from the start of `text` as a browser reads the page: a
// SCRIPT or STYLE element's content runs to its end tag, whatever it holds. `text` is a
// stretch that ends at or after the position and starts outside any element's content.
CommentScan ScanCommentContext(QByteArrayView text, qsizetype position);

// Just past the end of the comment that opens at `open` ("-->" or "*/"), or -1 when `text`
// does not hold it; in STYLE content the comment does not reach past the element's end tag.
qsizetype CommentEnd(QByteArrayView text, qsizetype open, CommentContext context);

// The edits that comment out the lines of `lines` (each with its line end but perhaps the
// last) or bring them back. HTML and STYLE content: when every line that is not blank is a
// comment of its own, or the lines together are one, the markers go; otherwise the lines are
// wrapped in one comment, from their first character that is not a blank to their last.
// SCRIPT content: when every line that is not blank starts with "//", it goes from each;
// otherwise each such line gets "// " after its indentation.
QList<TextEdit> ToggleLineComments(QByteArrayView lines, CommentContext context);

// The edits that put a comment around `range` (a part of one line, HTML or STYLE content) or,
// when it is one already, take it away. Blanks at either end of the range stay outside.
QList<TextEdit> ToggleRangeComment(QByteArrayView range, CommentContext context);

// The edits that take away the markers of the comment from `open` to `end` (just past its
// close), and one blank inside each marker.
QList<TextEdit> RemoveComment(QByteArrayView text, qsizetype open, qsizetype end,
                              CommentContext context);
