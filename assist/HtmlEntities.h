#pragma once

#include <QString>
#include <QStringView>

// Character references of HTML: the named ones of Latin-1 and the numeric forms.
namespace HtmlEntities {

// The character that the reference starting at `text[at]` ('&') stands for, and its length in
// `length` (";" included when present); a null QChar when there is no known reference there.
QChar decodeAt(QStringView text, qsizetype at, qsizetype* length);

// `text` with each character above ASCII that has a name written as its named reference
// ("città" -> "citt&agrave;"); other characters stay as they are.
QString encodeAccents(const QString& text);

}  // namespace HtmlEntities
