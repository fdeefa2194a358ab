#pragma once

#include "support/QStringPrint.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <sstream>

// A page written by hand under tests/fixtures/sites, byte for byte.
inline QString SiteFixture(const char* name)
{
    QFile file(QStringLiteral(ZENFO_FIXTURES "/sites/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing fixture ") + QLatin1String(name);
    return QString::fromUtf8(file.readAll());
}

// Equal pages; on a difference, the first line that differs rather than two walls of text.
inline ::testing::AssertionResult SamePage(const QString& actual, const QString& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const QStringList a = actual.split(QStringLiteral("\n"));
    const QStringList e = expected.split(QStringLiteral("\n"));
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString x = a.value(i, QStringLiteral("<end>"));
        const QString y = e.value(i, QStringLiteral("<end>"));
        if (x != y) {
            std::ostringstream os;
            os << "line " << i + 1 << "\n  actual:   ";
            PrintTo(x, &os);
            os << "\n  expected: ";
            PrintTo(y, &os);
            return ::testing::AssertionFailure() << os.str();
        }
    }
    return ::testing::AssertionFailure() << "pages differ";
}
