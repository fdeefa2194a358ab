#pragma once

#include <QString>

// The line-end conversions of the "Converti" menu. Both are one pass over the text and give the
// text back shared, without a copy, when nothing changes.

// Every CR LF pair becomes a single LF; lone CR and lone LF stay.
QString DosToUnix(const QString& text);

// Every LF that has no CR right before it becomes CR LF; existing CR LF pairs stay as they are,
// so a mixed document gains no blank lines.
QString UnixToDos(const QString& text);
