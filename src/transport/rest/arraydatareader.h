/*
 * Serves a request body from a byte array, counting what is left as the array's size minus a
 * position that starts at zero.
 */
#pragma once

#include "transport/rest/curldatareader.h"

#include <QByteArray>

// A body held in memory.
class ArrayDataReader final : public CurlDataReader
{
public:
    explicit ArrayDataReader(const QByteArray &data);

    qint64 read(qint64 maxSize, char *destination) override;
    qint64 size() const override { return _data.size(); }
    qint64 remaining() const override { return _data.size() - _position; }

private:
    const QByteArray _data;
    qint64 _position = 0;
};
