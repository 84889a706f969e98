#include "core/simplegzipcompressor.h"

#include <zlib.h>

#include <algorithm>

namespace {

constexpr qsizetype ChunkSize = 32768;
// 15 bits of window plus 16 selects the gzip wrapper, on both sides.
constexpr int GzipWindowBits = 15 + 16;
constexpr int MemoryLevel = 8;

int clampLevel(int level)
{
    if (level > Z_BEST_COMPRESSION)
        return Z_BEST_COMPRESSION;
    if (level < 0)
        return Z_DEFAULT_COMPRESSION;
    return level;
}

Bytef *inputBytes(const QByteArray &input, qsizetype offset)
{
    // zlib's interface is not const-correct; it never writes through next_in.
    return reinterpret_cast<Bytef *>(const_cast<char *>(input.constData() + offset));
}

} // namespace

bool SimpleGzipCompressor::gzipCompress(const QByteArray &input, QByteArray &output, int level)
{
    output.clear();
    if (input.isEmpty())
        return true;

    z_stream stream {};
    if (deflateInit2(&stream, clampLevel(level), Z_DEFLATED, GzipWindowBits, MemoryLevel,
                     Z_DEFAULT_STRATEGY)
        != Z_OK)
        return false;

    unsigned char buffer[ChunkSize];
    int result = Z_OK;
    qsizetype offset = 0;
    while (offset < input.size()) {
        const qsizetype chunk = std::min(ChunkSize, input.size() - offset);
        stream.next_in = inputBytes(input, offset);
        stream.avail_in = uInt(chunk);
        offset += chunk;
        const int flush = offset == input.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = buffer;
            stream.avail_out = uInt(ChunkSize);
            result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                return false;
            }
            output.append(reinterpret_cast<const char *>(buffer), ChunkSize - qsizetype(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

bool SimpleGzipCompressor::gzipDecompress(const QByteArray &input, QByteArray &output, qsizetype maxOutput)
{
    output.clear();
    if (input.isEmpty())
        return true;

    z_stream stream {};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        return false;

    unsigned char buffer[ChunkSize];
    qsizetype offset = 0;
    for (;;) {
        if (offset >= input.size()) {
            inflateEnd(&stream); // the stream ended before its trailer
            return false;
        }
        const qsizetype chunk = std::min(ChunkSize, input.size() - offset);
        stream.next_in = inputBytes(input, offset);
        stream.avail_in = uInt(chunk);
        offset += chunk;
        do {
            stream.next_out = buffer;
            stream.avail_out = uInt(ChunkSize);
            const int result = inflate(&stream, Z_NO_FLUSH);
            if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_STREAM_ERROR
                || result == Z_MEM_ERROR) {
                inflateEnd(&stream);
                return false;
            }
            const qsizetype produced = ChunkSize - qsizetype(stream.avail_out);
            if (produced > maxOutput - output.size()) {
                inflateEnd(&stream);
                return false;
            }
            output.append(reinterpret_cast<const char *>(buffer), produced);
            if (result == Z_STREAM_END) {
                inflateEnd(&stream); // whatever follows the first member is ignored
                return true;
            }
        } while (stream.avail_out == 0);
    }
}
