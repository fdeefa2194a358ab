#pragma once

#include <QString>
#include <QStringView>

// The content of a SELECT element after the selection list dialog, which writes every option in
// its own spelling. `before` holds the option lines the dialog builds from the options as read
// from `content`, `after` the ones it built on OK. An option whose line did not change keeps its
// bytes (its quoting, its closing tag, its line); a changed one takes only the change into its
// own tag; an added one follows the last option with the same white space in front of it. When
// nothing changed the result is `content` itself; content without options takes `after` whole.
QString MergeOptionLines(QStringView content, QStringView before, QStringView after);
