#pragma once

#include <QString>

// A test's text written as UTF-8 in the source ("città").
inline QString S(const char* text)
{
    return QString::fromUtf8(text);
}
