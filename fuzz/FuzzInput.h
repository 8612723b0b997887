#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the run so that the fuzzer keeps the input; used for broken promises that are
// not crashes by themselves.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Splits fuzz input into pieces at a 0xFF byte, which UTF-8 text never holds.
inline QByteArrayView NextPiece(QByteArrayView& rest) {
    const qsizetype cut = rest.indexOf('\xff');
    QByteArrayView piece = cut < 0 ? rest : rest.first(cut);
    rest = cut < 0 ? QByteArrayView() : rest.sliced(cut + 1);
    return piece;
}
