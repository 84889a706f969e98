/*
 * Empties request bodies, keeps the process-wide list of body codecs, and turns encoding and
 * content-type numbers into header texts. Registering and finding a codec share one list under one
 * mutex; the text functions read only constants and take no lock. Input without an entry yields an
 * empty text, a null codec or e_NoEncoding, not an error.
 */
#include "transport/rest/restfuldata.h"

#include <QMutex>
#include <QMutexLocker>

#include <iterator>

namespace {

// Indexed by content type or part kind; a null entry has no line.
constexpr const char *ContentTypeLines[] = {
    "Content-Type: application/json",
    "Content-Type: application/x-www-form-urlencoded; charset=UTF-8",
    "Content-Type: multipart/form-data; boundary=",
    "Content-Type: application/octet-stream",
    "Content-Type: application/xml",
    nullptr,
    "Content-Type: image/png",
};

struct EncoderRegistry
{
    QMutex mutex;
    QList<RESTfulData::DataEncodingHandler *> handlers;
};

EncoderRegistry &encoderRegistry()
{
    // Built at the first call, so a handler can register even from a static initialiser in another
    // source file.
    static EncoderRegistry registry;
    return registry;
}

} // namespace

void RESTfulData::clearBody()
{
    body.clear();
    files.clear();
    // Delete before clearing, as the pointers are lost afterwards. Copies of this object still
    // hold them and must not use them any more.
    qDeleteAll(parts);
    parts.clear();
    contentType = e_FormUrlEncoded;
    contentEncoding = e_NoEncoding;
}

bool RESTfulData::registerDataEncodingHandler(DataEncodingHandler *handler)
{
    if (!handler)
        return false;
    EncoderRegistry &registry = encoderRegistry();
    const QMutexLocker locker(&registry.mutex);
    // The check and the append stay under one lock; otherwise two threads could both add a handler
    // for the same type.
    for (const DataEncodingHandler *known : std::as_const(registry.handlers)) {
        if (known->encodingType() == handler->encodingType())
            return false;
    }
    registry.handlers.append(handler);
    return true;
}

RESTfulData::DataEncodingHandler *RESTfulData::findDataEncodingHandler(int encodingType)
{
    EncoderRegistry &registry = encoderRegistry();
    const QMutexLocker locker(&registry.mutex);
    for (DataEncodingHandler *handler : std::as_const(registry.handlers)) {
        if (handler->encodingType() == encodingType)
            return handler;
    }
    return nullptr;
}

QString _contentEncodingName(int encodingType)
{
    switch (encodingType) {
    case RESTfulData::e_Gzip:
        return QStringLiteral("gzip");
    case RESTfulData::e_Deflat:
        return QStringLiteral("deflat");
    default:
        return {};
    }
}

int _contentEncodingFromName(const QString &name)
{
    if (name == QLatin1String("gzip"))
        return RESTfulData::e_Gzip;
    if (name == QLatin1String("deflat"))
        return RESTfulData::e_Deflat;
    return RESTfulData::e_NoEncoding;
}

QByteArray _contentTypeHeader(int index, const QByteArray &boundary)
{
    // The range test guards the array read, so it comes first: -1 and 7 give an empty line, and so
    // does 5, whose entry is null.
    if (index < 0 || index >= int(std::size(ContentTypeLines)) || !ContentTypeLines[index])
        return {};
    QByteArray line(ContentTypeLines[index]);
    if (index == RESTfulData::e_MultipartFormData)
        line += boundary;
    return line;
}
