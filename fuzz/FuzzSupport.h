#pragma once

#include <QString>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>

// A property that must hold for every input: a failure stops the run with the input saved.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            std::abort();                                                                          \
    } while (false)

// The next text of the input, UTF-8 with anything invalid replaced.
inline QString takeText(FuzzedDataProvider& data)
{
    return QString::fromStdString(data.ConsumeRandomLengthString(4096));
}
