/*
 * Hands out a byte array in pieces, copying from a position that moves forward.
 */
#include "transport/rest/arraydatareader.h"

#include <algorithm>
#include <cstring>

ArrayDataReader::ArrayDataReader(const QByteArray &data)
    : _data(data)
{
}

qint64 ArrayDataReader::read(qint64 maxSize, char *destination)
{
    if (!destination)
        return -1;
    // With 10 bytes left, asking for 16 copies 10; a negative size copies none.
    const qint64 count = std::clamp<qint64>(maxSize, 0, remaining());
    if (count > 0)
        std::memcpy(destination, _data.constData() + _position, size_t(count));
    _position += count;
    return count;
}
