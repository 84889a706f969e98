// gzip bodies of HTTP replies and of the local upgrade server's traffic. The output limit is kept
// small so that bombs are refused quickly; the 64 MiB default works the same way.

#include "fuzzsupport.h"

#include "core/simplegzipcompressor.h"

namespace {
constexpr qsizetype MaxOutput = 64 * 1024;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);

    QByteArray output;
    if (!SimpleGzipCompressor::gzipDecompress(input, output, MaxOutput))
        return 0;
    FUZZ_CHECK(output.size() <= MaxOutput);

    // What was read must survive being sent on.
    QByteArray again;
    FUZZ_CHECK(SimpleGzipCompressor::gzipCompress(output, again, 1));
    QByteArray back;
    FUZZ_CHECK(SimpleGzipCompressor::gzipDecompress(again, back, MaxOutput));
    FUZZ_CHECK(back == output);
    return 0;
}
