#pragma once

#include "transport/rest/multipartbodyreader.h"

#include <memory>

// A multipart/form-data body of data and file parts in list order. The first part's delimiter
// has no leading CRLF, every later one has.
class MultipartDataReader final : public _MultipartBodyReader
{
public:
    // Null when a part is refused or one of its files cannot be opened: a body that silently
    // lacks a part must never be sent.
    static std::unique_ptr<MultipartDataReader> create(const QList<_MultipartItem> &items, const QByteArray &boundary);

private:
    explicit MultipartDataReader(const QByteArray &boundary);
};
