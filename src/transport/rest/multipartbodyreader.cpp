/*
 * Lays out a multipart body as segments and then serves it as one byte stream. appendPart checks
 * and adds each part, closeBody ends the layout, and only then may reading begin, since the total
 * must be final. read walks the segments with saved offsets, so a call may stop anywhere inside a
 * header, a content or the closing delimiter and the next one resumes there.
 */
#include "transport/rest/multipartbodyreader.h"

#include "transport/rest/arraydatareader.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

const QByteArray CRLF("\r\n");

// A quote ends the quoted value and CR, LF or NUL end the header line; none has an escape that
// every device would undo, so such texts are refused rather than altered.
bool isQuotableText(const QString &text)
{
    return !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(0));
}

QByteArray quoted(const QString &text)
{
    return '"' + text.toUtf8() + '"';
}

} // namespace

// Exactly one of file and data is set. contentSize is fixed when the part is added, and the sent
// counters never pass their sizes.
struct _MultipartBodyReader::Segment
{
    QByteArray header;
    qint64 headerSent = 0;
    std::unique_ptr<QFile> file;
    std::unique_ptr<ArrayDataReader> data;
    qint64 contentSize = 0;
    qint64 contentSent = 0;
};

_MultipartBodyReader::_MultipartBodyReader(const QByteArray &boundary)
    : _boundary(boundary)
{
}

_MultipartBodyReader::~_MultipartBodyReader()
{
    qDeleteAll(_segments);
}

QByteArray _MultipartBodyReader::delimiterLine() const
{
    return "--" + _boundary + CRLF;
}

bool _MultipartBodyReader::appendPart(const QByteArray &delimiter, const _MultipartItem &item)
{
    const bool withFile = item.carriesFile();
    const QString fileName = withFile ? item.file.fileName() : QString();
    // Everything that goes between quotes is checked before a file is opened or the layout is
    // touched.
    bool safe = isQuotableText(item.name) && isQuotableText(fileName);
    for (const auto &[key, value] : item.attributes)
        safe = safe && isQuotableText(key) && isQuotableText(value);
    if (!safe) {
        qWarning() << "MultipartReader refused a part whose name, file name or attribute holds a quote or line break:"
                   << item.name << fileName;
        return false;
    }

    auto segment = std::make_unique<Segment>();
    if (withFile) {
        segment->file = std::make_unique<QFile>(item.file.filePath());
        if (!segment->file->open(QIODevice::ReadOnly)) {
            qWarning() << "MultipartReader cannot open" << item.file.filePath() << segment->file->errorString();
            return false;
        }
        // The size taken here goes into the announced length; bytes appended to the file later are
        // not sent.
        segment->contentSize = segment->file->size();
    } else {
        segment->data = std::make_unique<ArrayDataReader>(item.data);
        segment->contentSize = item.data.size();
    }

    QByteArray header = delimiter + "Content-Disposition: form-data; name=" + quoted(item.name);
    if (withFile)
        header += "; filename=" + quoted(fileName);
    for (const auto &[key, value] : item.attributes)
        header += "; " + key.toUtf8() + '=' + quoted(value);
    header += CRLF;
    const QByteArray typeLine = _contentTypeHeader(item.kind);
    if (!typeLine.isEmpty())
        header += typeLine + CRLF;
    // The empty line ends the part's header, whether or not a type line was written.
    header += CRLF;
    segment->header = header;

    // Total and list change only after every check has passed, so a refused part leaves the layout
    // as it was.
    _total += segment->header.size() + segment->contentSize;
    _segments.append(segment.release());
    return true;
}

// Needs at least one appended part.
const QByteArray &_MultipartBodyReader::lastHeader() const
{
    return _segments.last()->header;
}

void _MultipartBodyReader::closeBody()
{
    // The closing delimiter is 8 bytes longer than the boundary: two line breaks and two pairs of
    // dashes. Call this once, after the last part, because it also adds to the total.
    _closingDelimiter = CRLF + "--" + _boundary + "--" + CRLF;
    _total += _closingDelimiter.size();
}

qint64 _MultipartBodyReader::readContent(Segment &segment, char *destination, qint64 count)
{
    // The two sources take their arguments in opposite order.
    if (segment.data)
        return segment.data->read(count, destination);
    return segment.file->read(destination, count);
}

// Returns the bytes written, 0 at the end or for no room, and -1 on failure. With one part of 100
// header and 5 content bytes, a 32-byte boundary and 64-byte calls, the 145 bytes come as 64, then
// 36 + 5 + 23, then 17.
qint64 _MultipartBodyReader::read(qint64 maxSize, char *destination)
{
    if (!destination || _failed)
        return -1;
    if (_finished || _position >= _total || maxSize <= 0)
        return 0;

    qint64 out = 0;
    while (out < maxSize && _current < _segments.size()) {
        Segment &segment = *_segments[_current];
        if (segment.headerSent < segment.header.size()) {
            const qint64 count = std::min(maxSize - out, segment.header.size() - segment.headerSent);
            std::memcpy(destination + out, segment.header.constData() + segment.headerSent, size_t(count));
            segment.headerSent += count;
            out += count;
            continue;
        }
        const qint64 wanted = std::min(maxSize - out, segment.contentSize - segment.contentSent);
        if (wanted > 0) {
            const qint64 count = readContent(segment, destination + out, wanted);
            // Bytes already copied in this call are given up with it, and _failed makes every
            // later call return -1 too.
            if (count != wanted) {
                qWarning() << "MultipartReader content ended early or failed at" << segment.contentSent + std::max<qint64>(count, 0)
                           << "of" << segment.contentSize << "bytes";
                _failed = true;
                return -1;
            }
            segment.contentSent += count;
            out += count;
            continue;
        }
        // Reached once header and content are both used up, which for an empty content is right
        // after the header.
        ++_current;
    }

    if (_current == _segments.size() && out < maxSize) {
        const qint64 count = std::min(maxSize - out, _closingDelimiter.size() - _closingSent);
        std::memcpy(destination + out, _closingDelimiter.constData() + _closingSent, size_t(count));
        _closingSent += count;
        out += count;
        _finished = _closingSent == _closingDelimiter.size();
    }

    _position += out;
    return out;
}
