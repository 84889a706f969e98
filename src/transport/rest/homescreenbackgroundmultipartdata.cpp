#include "transport/rest/homescreenbackgroundmultipartdata.h"

#include "devopt/backgroundsetting.h"

namespace {

constexpr int KindNoContentType = 5;
constexpr int KindPng = 6;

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
        const qsizetype dot = image.fileName.lastIndexOf(u'.');
        const QString extension = dot < 0 ? image.fileName : image.fileName.mid(dot);
        const QString name = QString::number(++count) + extension + u'_';
        parts.append(new _HomeScreenBackgroundMultipartData(
            name, image.data, {{QStringLiteral("filename"), image.fileName + u'_'}}, false));
    }
    return parts;
}
