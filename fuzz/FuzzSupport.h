#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

// A property that must hold for every input: a failure names it and stops the run with the
// input saved.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The next text of the input, UTF-8 with anything invalid replaced.
inline QString takeText(FuzzedDataProvider& data)
{
    return QString::fromStdString(data.ConsumeRandomLengthString(4096));
}

// The rest of the input as a text. The small choices are taken from the input's end first
// (FuzzedDataProvider reads numbers from the back), so a page used as a seed is read as the page.
inline QString restText(FuzzedDataProvider& data)
{
    return QString::fromStdString(data.ConsumeRemainingBytesAsString());
}

// A position of a text of `size` characters, ends included.
inline qsizetype takePosition(FuzzedDataProvider& data, qsizetype size)
{
    return qsizetype(data.ConsumeIntegralInRange<size_t>(0, size_t(size)));
}

// Qt's warnings (a file name with a null character...) say nothing about the properties and
// slow the run down: they are dropped.
inline const bool QuietQt = [] {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return true;
}();
