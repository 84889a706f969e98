/*
 * Wraps each file as an item under the shared part name, appends it and closes the layout. The
 * first file that cannot be used ends the build, and the reader's destruction closes those opened
 * before it.
 */
#include "transport/rest/multipartfilereader.h"

#include <QDebug>

MultipartFileReader::MultipartFileReader(const QList<QFileInfo> &files, const QByteArray &boundary)
    : _MultipartBodyReader(boundary)
    , _files(files)
{
}

std::unique_ptr<MultipartFileReader> MultipartFileReader::create(const QList<QFileInfo> &files,
                                                                 const QString &partName, const QByteArray &boundary)
{
    std::unique_ptr<MultipartFileReader> reader(new MultipartFileReader(files, boundary));
    for (const QFileInfo &file : files) {
        _MultipartItem item;
        item.name = partName;
        item.file = file;
        item.kind = RESTfulData::e_OctetStream;
        // Without this check appendPart would take the item for a data part and send it with empty
        // content.
        if (!item.carriesFile()) {
            qWarning() << "MultipartFileReader has no file name in" << file.filePath();
            return nullptr;
        }
        if (!reader->appendPart(reader->crlfDelimiterLine(), item))
            return nullptr;
        qDebug() << "MultipartFileReader part header" << reader->lastHeader();
    }
    reader->closeBody();
    qDebug() << "MultipartFileReader closing delimiter" << reader->closingDelimiter();
    return reader;
}
