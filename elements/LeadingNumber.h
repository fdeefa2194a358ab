#pragma once

#include <QStringView>

// The number a count or size field starts with, read the way the dialogs always read them:
// leading blanks skipped, an optional sign, digits with an optional decimal part. Whatever
// follows is ignored ("3x" reads 3, "30%" reads 30); text that does not start with a number
// reads 0 ("", "*", "abc").
double LeadingNumber(QStringView text);

// The leading number rounded to the nearest whole number (halves to even) and kept within
// 0 to 99: the row and column counts of the table dialog. A negative count reads 0.
int LeadingCount(QStringView text);
