#pragma once

#include "transport/rest/curldatareader.h"
#include "transport/rest/restfuldata.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <memory>

class ArrayDataReader;
class QFile;

// One part of a multipart/form-data body: a file when file names one, else name and data.
struct _MultipartItem
{
    QString name;
    QByteArray data;
    QFileInfo file;
    int kind = RESTfulData::e_OctetStream; // index into the Content-Type table
    RESTfulAttributeList attributes;

    bool carriesFile() const { return !file.fileName().isEmpty(); }
};

// The layout and reading shared by the two multipart readers. Headers, the closing delimiter and
// the total are computed once, when the reader is built; files are opened then and streamed while
// sending, never loaded whole. A file that ends before the size it had when the reader was built
// fails the read, so the body can never fall short of the announced length.
class _MultipartBodyReader : public CurlDataReader
{
public:
    ~_MultipartBodyReader() override;

    qint64 read(qint64 maxSize, char *destination) override;
    qint64 size() const override { return _total; }
    qint64 remaining() const override { return _total - _position; }

    const QByteArray &closingDelimiter() const { return _closingDelimiter; }

protected:
    explicit _MultipartBodyReader(const QByteArray &boundary);

    // Appends a part after its delimiter. False, with a log line, when a name, file name or
    // attribute would break out of its quotes or header line, or the file cannot be opened.
    bool appendPart(const QByteArray &delimiter, const _MultipartItem &item);
    // The last part's header, for the file reader's log.
    const QByteArray &lastHeader() const;
    // Ends the layout with the closing delimiter.
    void closeBody();

    QByteArray delimiterLine() const; // "--" boundary CRLF
    QByteArray crlfDelimiterLine() const { return "\r\n" + delimiterLine(); }

private:
    struct Segment;

    qint64 readContent(Segment &segment, char *destination, qint64 count);

    const QByteArray _boundary;
    QList<Segment *> _segments;
    QByteArray _closingDelimiter;
    qint64 _total = 0;
    qint64 _position = 0;
    qsizetype _current = 0;           // first segment whose content is not done
    qint64 _closingSent = 0;
    bool _finished = false;
    bool _failed = false;
};
