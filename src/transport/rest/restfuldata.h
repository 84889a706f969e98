#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

using RESTfulAttributeList = QList<QPair<QString, QString>>;

// The body of a REST request: bytes, attached files or multipart parts, with the index of its
// Content-Type and its content encoding. Copies share the part objects; only clearBody deletes
// them, so the owner's object must outlive the copies that still need their parts.
class RESTfulData
{
public:
    enum ContentType : int {
        e_ApplicationJson = 0,
        e_FormUrlEncoded = 1,
        e_MultipartFormData = 2,
        e_OctetStream = 3,
        e_ApplicationXml = 4,
    };

    enum ContentEncoding : int {
        e_NoEncoding = 0,
        e_Gzip = 1,
        e_Deflat = 2,
    };

    // One part of a multipart body contributed by another subsystem. A part whose fileInfo names
    // a file is sent from that file; otherwise name and data are sent.
    class MultipartData
    {
    public:
        virtual ~MultipartData() = default;
        virtual QString name() const = 0;
        // Index into the Content-Type table (5: no Content-Type line, 6: image/png).
        virtual int kind() const = 0;
        virtual QByteArray data() const { return {}; }
        virtual QFileInfo fileInfo() const { return {}; }
        virtual RESTfulAttributeList attributes() const { return {}; }
    };

    // A body codec for one content encoding. Registered handlers live until the process ends and
    // may be called from any thread, so implementations keep no state beyond their type.
    class DataEncodingHandler
    {
    public:
        explicit DataEncodingHandler(int encodingType)
            : _encodingType(encodingType)
        {
        }
        virtual ~DataEncodingHandler() = default;
        Q_DISABLE_COPY_MOVE(DataEncodingHandler)

        int encodingType() const { return _encodingType; }
        // Both give empty bytes on failure.
        virtual QByteArray encode(const QByteArray &data) = 0;
        virtual QByteArray decode(const QByteArray &data) = 0;

    private:
        const int _encodingType;
    };

    RESTfulData() = default;
    RESTfulData(const RESTfulData &other) = default;
    RESTfulData &operator=(const RESTfulData &other) = default;
    ~RESTfulData() = default;

    // Empties body, files and parts (deleting the part objects) and restores the default content
    // type and encoding.
    void clearBody();

    // Process-wide registry, at most one handler per encoding type; false for null or a type that
    // has a handler already. The caller keeps ownership and never deletes a registered handler.
    static bool registerDataEncodingHandler(DataEncodingHandler *handler);
    static DataEncodingHandler *findDataEncodingHandler(int encodingType);

    QByteArray body;
    QList<QFileInfo> files;
    QList<MultipartData *> parts;
    int contentType = e_FormUrlEncoded;
    int contentEncoding = e_NoEncoding;
};

// Header names of the content encodings: 1 "gzip", 2 "deflat", otherwise empty. The reverse is
// exact and case-sensitive; an unknown name gives 0.
QString _contentEncodingName(int encodingType);
int _contentEncodingFromName(const QString &name);

// The Content-Type header line (without CRLF) for a request's content type or a part's kind;
// empty when the index has none. Index 2 appends boundary after "boundary=".
QByteArray _contentTypeHeader(int index, const QByteArray &boundary = {});
