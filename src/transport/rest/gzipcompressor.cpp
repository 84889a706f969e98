/*
 * Adapts the one-shot gzip routines to the codec interface. Each direction fills a fresh array and
 * returns an empty one on failure, which the sending code takes as an encoding error for a body
 * that had content.
 */
#include "transport/rest/gzipcompressor.h"

#include "core/simplegzipcompressor.h"

#include <QDebug>

GzipCompressor::GzipCompressor()
    : DataEncodingHandler(RESTfulData::e_Gzip)
{
}

GzipCompressor *GzipCompressor::sharedInstance()
{
    // Built on first use under the language's once-only guarantee, so threads may race to the
    // first call.
    static GzipCompressor instance;
    return &instance;
}

QByteArray GzipCompressor::encode(const QByteArray &data)
{
    QByteArray out;
    if (!SimpleGzipCompressor::gzipCompress(data, out, -1)) {
        qWarning() << "GzipCompressor::encode failed";
        return {};
    }
    qDebug() << "GzipCompressor::encode success" << data.size() << out.size();
    return out;
}

QByteArray GzipCompressor::decode(const QByteArray &data)
{
    QByteArray out;
    if (!SimpleGzipCompressor::gzipDecompress(data, out)) {
        qWarning() << "GzipCompressor::decode failed";
        return {};
    }
    qDebug() << "GzipCompressor::decode success" << data.size() << out.size();
    return out;
}
