#pragma once

#include <QtGlobal>

// A request body as the transfer engine pulls it, chunk by chunk, from its read callback. A reader
// is built in the sending thread and afterwards used only by the engine's loop thread; it hands its
// body out once, without rewind.
class CurlDataReader
{
public:
    CurlDataReader() = default;
    virtual ~CurlDataReader() = default;
    Q_DISABLE_COPY_MOVE(CurlDataReader)

    // Copies at most maxSize bytes into destination: the count, 0 once the body is exhausted, -1
    // for a null destination or a read error (which ends the transfer).
    virtual qint64 read(qint64 maxSize, char *destination) = 0;
    // Total body size, fixed when the reader was built.
    virtual qint64 size() const = 0;
    virtual qint64 remaining() const = 0;
};
