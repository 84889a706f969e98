/*
 * Turns a background setting into an ordered list of in-memory upload parts. partsFor writes the
 * duration first, then cleans each picture's file name and derives the part name and the file name
 * attribute from it. The parts are plain value holders that the request code later reads through
 * the MultipartData interface.
 */
#include "transport/rest/homescreenbackgroundmultipartdata.h"

#include "devopt/backgroundsetting.h"

#include <algorithm>

namespace {

constexpr int KindNoContentType = 5;
constexpr int KindPng = 6;

// The picture's file name as the part's name and file name carry it: without a folder, quotes or
// control characters, which would end the quoted header value or the header line.
QString plainFileName(const QString &fileName)
{
    // Takes the later of the two separators; without one it is -1, so mid(0) keeps the whole name.
    const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    QString plain;
    for (const QChar c : fileName.mid(slash + 1)) {
        if (c != u'"' && c.category() != QChar::Other_Control)
            plain += c;
    }
    return plain;
}

} // namespace

_HomeScreenBackgroundMultipartData::_HomeScreenBackgroundMultipartData(const QString &name, const QByteArray &data,
                                                                       const RESTfulAttributeList &attributes,
                                                                       bool withoutContentType)
    : _name(name)
    , _data(data)
    , _attributes(attributes)
    , _withoutContentType(withoutContentType ? 1 : 0)
{
}

int _HomeScreenBackgroundMultipartData::kind() const
{
    return _withoutContentType ? KindNoContentType : KindPng;
}

QList<RESTfulData::MultipartData *> _HomeScreenBackgroundMultipartData::partsFor(
    const homescreenconfig::BackgroundSetting &setting)
{
    QList<RESTfulData::MultipartData *> parts;
    parts.append(new _HomeScreenBackgroundMultipartData(QStringLiteral("duration"), QByteArray::number(setting.duration),
                                                        {}, true));
    int count = 0;
    for (const auto &image : setting.images) {
        const QString fileName = plainFileName(image.fileName);
        const qsizetype dot = fileName.lastIndexOf(u'.');
        // The first picture "a/beach.jpg" becomes part "1.jpg_" with file name "beach.jpg_".
        // Without a dot the whole name serves as the extension, so "beach" gives "1beach_".
        const QString extension = dot < 0 ? fileName : fileName.mid(dot);
        const QString name = QString::number(++count) + extension + u'_';
        // The file name travels as an attribute, since these parts have no file behind them.
        parts.append(new _HomeScreenBackgroundMultipartData(
            name, image.data, {{QStringLiteral("filename"), fileName + u'_'}}, false));
    }
    return parts;
}
