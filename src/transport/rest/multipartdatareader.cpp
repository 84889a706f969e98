/*
 * Builds the whole body in one step: parts are appended in order and the layout is closed, or the
 * first refusal destroys the half-built reader along with the files it has opened.
 */
#include "transport/rest/multipartdatareader.h"

#include <QDebug>

MultipartDataReader::MultipartDataReader(const QByteArray &boundary)
    : _MultipartBodyReader(boundary)
{
}

std::unique_ptr<MultipartDataReader> MultipartDataReader::create(const QList<_MultipartItem> &items,
                                                                 const QByteArray &boundary)
{
    std::unique_ptr<MultipartDataReader> reader(new MultipartDataReader(boundary));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QByteArray delimiter = i == 0 ? reader->delimiterLine() : reader->crlfDelimiterLine();
        if (!reader->appendPart(delimiter, items.at(i)))
            return nullptr;
    }
    // An empty list still gives a body, made of the closing delimiter alone.
    reader->closeBody();
    qDebug() << "MultipartDataReader closing delimiter" << reader->closingDelimiter();
    return reader;
}
