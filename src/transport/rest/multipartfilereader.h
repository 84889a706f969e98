#pragma once

#include "transport/rest/multipartbodyreader.h"

#include <QFileInfo>
#include <QList>

#include <memory>

// A multipart/form-data body with one octet-stream part per file, all under one part name.
// Every delimiter, the first included, starts with CRLF.
class MultipartFileReader final : public _MultipartBodyReader
{
public:
    // Null when the part name or a file name is refused or a file cannot be opened.
    static std::unique_ptr<MultipartFileReader> create(const QList<QFileInfo> &files, const QString &partName,
                                                       const QByteArray &boundary);

    const QList<QFileInfo> &files() const { return _files; }

private:
    MultipartFileReader(const QList<QFileInfo> &files, const QByteArray &boundary);

    const QList<QFileInfo> _files;
};
