#pragma once

#include "transport/rest/curldatareader.h"

#include <QByteArray>
#include <QTest>

// Pulls a reader's whole body in chunks of at most chunk bytes, as the transfer engine does.
// ok is false when a read fails or hands out more than asked.
inline QByteArray drainReader(CurlDataReader &reader, qint64 chunk, bool *ok = nullptr)
{
    QByteArray body;
    QByteArray buffer(chunk, '\0');
    bool good = true;
    for (;;) {
        const qint64 count = reader.read(chunk, buffer.data());
        if (count < 0 || count > chunk) {
            good = false;
            break;
        }
        if (count == 0)
            break;
        body.append(buffer.constData(), count);
    }
    if (ok)
        *ok = good;
    return body;
}

// Checks that a fresh reader announces body, hands out exactly body in reads of chunk bytes,
// refuses a null destination and gives 0 once exhausted. Callers test QTest::currentTestFailed().
inline void verifyWholeBody(CurlDataReader &reader, const QByteArray &body, qint64 chunk)
{
    QCOMPARE(reader.size(), body.size());
    QCOMPARE(reader.read(chunk, nullptr), -1);
    QCOMPARE(reader.remaining(), body.size());
    bool ok = false;
    QCOMPARE(drainReader(reader, chunk, &ok), body);
    QVERIFY(ok);
    QCOMPARE(reader.remaining(), 0);
    char byte = 0;
    QCOMPARE(reader.read(1, &byte), 0);
    QCOMPARE(reader.read(1, nullptr), -1);
}
