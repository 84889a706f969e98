#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

// Shared by every fuzz target. A broken invariant aborts, which libFuzzer and the corpus replay
// both report as a crash with the input that caused it. Debug, info and warning lines are
// dropped: parsers log rejected input, and printing millions of those lines would slow the
// fuzzer tenfold without telling anyone anything.

#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (false)

namespace FuzzSupport {

inline void dropChatter(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

inline const bool quiet = (qInstallMessageHandler(dropChatter), true);

// The input as Qt bytes, copied, as a parser would get it from a socket or a file.
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input cut at its first newline into a head and the rest, for targets that take two inputs.
inline std::pair<QByteArray, QByteArray> splitAtNewline(const QByteArray &input)
{
    const qsizetype newline = input.indexOf('\n');
    if (newline < 0)
        return {input, QByteArray()};
    return {input.left(newline), input.mid(newline + 1)};
}

} // namespace FuzzSupport
