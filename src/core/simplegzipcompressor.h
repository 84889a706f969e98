#pragma once

#include <QByteArray>

// gzip streams (deflate with the gzip wrapper) to and from byte arrays, for request and response
// bodies and the local upgrade server's traffic. zlib runs in 32 KiB chunks, so memory beyond the
// input and the output stays constant. Decompression stops at the end of the first gzip member and
// fails once the output would exceed maxOutput, so a small hostile body cannot exhaust memory.
// Reentrant; any thread may call it.
class SimpleGzipCompressor final
{
public:
    static constexpr qsizetype DefaultMaxOutput = qsizetype(64) * 1024 * 1024;

    SimpleGzipCompressor() = delete;

    // level above 9 is 9, below 0 is zlib's default. An empty input gives true and an empty output
    // (no gzip header). On failure output holds what was produced before it.
    static bool gzipCompress(const QByteArray &input, QByteArray &output, int level = -1);

    // True with the inflated first member; false for a truncated or corrupt stream or an output
    // over maxOutput bytes. An empty input gives true and an empty output.
    static bool gzipDecompress(const QByteArray &input, QByteArray &output,
                               qsizetype maxOutput = DefaultMaxOutput);
};
