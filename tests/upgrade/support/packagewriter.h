#pragma once

#include <QByteArray>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

// Makes upgrade packages the way they are made for real: entries encrypted with the pass phrase,
// deflated at the fastest level so that the tests and the benchmark spend their time unpacking.
namespace PackageWriter {

// Firmware-like content: it compresses to about half.
inline QByteArray image(qint64 size, quint32 seed = 2463534242u)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = seed | 1;
    for (qint64 i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char((x & 0x0f) + 'a');
    }
    return data;
}

inline bool addEntry(QuaZip &zip, const QString &name, const QByteArray &data, const QByteArray &password)
{
    QuaZipFile file(&zip);
    // Traditional zip encryption needs the CRC before the data.
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), password.constData(), crc, Z_DEFLATED, Z_BEST_SPEED))
        return false;
    file.write(data);
    file.close();
    return file.getZipError() == 0;
}

} // namespace PackageWriter
