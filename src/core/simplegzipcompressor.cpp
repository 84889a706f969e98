#include "core/simplegzipcompressor.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

// zlib gets at most this much input per call; the output array grows from at least this size.
constexpr qsizetype ChunkSize = 32768;
// zlib counts in unsigned int; room beyond this is offered in further calls.
constexpr qsizetype MaxRoomPerCall = qsizetype(1) << 30;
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

// zlib writes straight into the output array, which grows geometrically, so a large body is not
// copied through a side buffer; memory beyond input and output stays constant.
class OutputWindow final
{
public:
    OutputWindow(QByteArray &output, qsizetype limit)
        : m_output(output)
        , m_limit(limit)
    {
    }

    // Points next_out at the free room of the array, which the first time holds expected bytes;
    // false when the limit leaves no room.
    bool prepare(z_stream &stream, qsizetype expected)
    {
        if (m_used == m_output.size()) {
            if (m_output.size() >= m_limit)
                return false;
            const qsizetype wanted = m_output.isEmpty() ? std::max(expected, ChunkSize) : m_output.size() * 2;
            // Reserved exactly: resize alone would round a large array up to the next power of
            // two, which for big bodies means fresh pages from the kernel on every call.
            m_output.reserve(std::min(wanted, m_limit));
            m_output.resize(std::min(wanted, m_limit));
        }
        stream.next_out = reinterpret_cast<Bytef *>(m_output.data() + m_used);
        stream.avail_out = uInt(std::min(MaxRoomPerCall, m_output.size() - m_used));
        m_offered = stream.avail_out;
        return true;
    }

    // Counts what zlib wrote; true when it filled all the room it was offered.
    bool commit(const z_stream &stream)
    {
        m_used += qsizetype(m_offered - stream.avail_out);
        return stream.avail_out == 0;
    }

    qsizetype used() const { return m_used; }

    // Cuts the output to what was written (at most keep bytes) and returns spare room.
    void finish(qsizetype keep)
    {
        m_output.truncate(std::min(m_used, keep));
        if (m_output.capacity() > 2 * m_output.size() + ChunkSize)
            m_output.squeeze();
    }

private:
    QByteArray &m_output;
    qsizetype m_limit;
    qsizetype m_used = 0;
    uInt m_offered = 0;
};

// The size a gzip stream announces in its trailer, plus one byte so that the last call of inflate
// still has room and the array need not grow; deflate never expands more than about 1032 times,
// so a false trailer cannot make this large. Several members or trailing bytes only spoil the
// guess, never the result.
qsizetype announcedSize(const QByteArray &input)
{
    if (input.size() < 18)
        return ChunkSize;
    const auto *trailer = reinterpret_cast<const uchar *>(input.constData() + input.size() - 4);
    const qsizetype size = qsizetype(trailer[0]) | qsizetype(trailer[1]) << 8 | qsizetype(trailer[2]) << 16
        | qsizetype(trailer[3]) << 24;
    return std::min(size + 1, input.size() * 1032 + ChunkSize);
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

    const qsizetype unlimited = std::numeric_limits<qsizetype>::max();
    OutputWindow window(output, unlimited);
    // Room for the worst case from the start, so the output is never copied to grow; pages that
    // stay unwritten cost nothing, and the spare room is returned at the end.
    const qsizetype expected = qsizetype(deflateBound(&stream, uLong(input.size())));
    int result = Z_OK;
    qsizetype offset = 0;
    while (offset < input.size()) {
        const qsizetype chunk = std::min(ChunkSize, input.size() - offset);
        stream.next_in = inputBytes(input, offset);
        stream.avail_in = uInt(chunk);
        offset += chunk;
        const int flush = offset == input.size() ? Z_FINISH : Z_NO_FLUSH;
        bool full = false;
        do {
            window.prepare(stream, expected);
            result = deflate(&stream, flush);
            full = window.commit(stream);
            if (result == Z_STREAM_ERROR) {
                deflateEnd(&stream);
                window.finish(unlimited);
                return false;
            }
        } while (full);
    }
    deflateEnd(&stream);
    window.finish(unlimited);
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

    // One byte of room beyond the limit tells a body of exactly maxOutput bytes from a larger one.
    const qsizetype limit = maxOutput < std::numeric_limits<qsizetype>::max() ? maxOutput + 1 : maxOutput;
    OutputWindow window(output, limit);
    const qsizetype expected = announcedSize(input);
    const auto fail = [&] {
        inflateEnd(&stream);
        window.finish(maxOutput);
        return false;
    };
    qsizetype offset = 0;
    for (;;) {
        if (offset >= input.size())
            return fail(); // the stream ended before its trailer
        const qsizetype chunk = std::min(ChunkSize, input.size() - offset);
        stream.next_in = inputBytes(input, offset);
        stream.avail_in = uInt(chunk);
        offset += chunk;
        bool full = false;
        do {
            if (!window.prepare(stream, expected))
                return fail(); // more output than the caller allows
            const int result = inflate(&stream, Z_NO_FLUSH);
            full = window.commit(stream);
            if (result == Z_NEED_DICT || result == Z_DATA_ERROR || result == Z_STREAM_ERROR
                || result == Z_MEM_ERROR || window.used() > maxOutput)
                return fail();
            if (result == Z_STREAM_END) {
                inflateEnd(&stream); // whatever follows the first member is ignored
                window.finish(maxOutput);
                return true;
            }
        } while (full);
    }
}
