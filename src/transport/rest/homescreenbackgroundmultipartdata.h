#pragma once

#include "transport/rest/restfuldata.h"

namespace homescreenconfig {
struct BackgroundSetting;
}

// One part of the home-screen background upload, sent from memory. The duration part has no
// Content-Type line; every picture part is declared as image/png whatever its format, which is
// what the device's download service expects.
class _HomeScreenBackgroundMultipartData final : public RESTfulData::MultipartData
{
public:
    _HomeScreenBackgroundMultipartData(const QString &name, const QByteArray &data, const RESTfulAttributeList &attributes,
                                       bool withoutContentType);

    // The parts of an upload, in order: "duration" with the days, then one part per picture,
    // counted from 1, named count + extension + "_" with the file name + "_" as its file name. A
    // file name loses any folder, quotes and control characters first, so that it can neither
    // leave its quoted header value nor add header lines. The caller owns the parts (a request's
    // clearBody deletes them).
    static QList<RESTfulData::MultipartData *> partsFor(const homescreenconfig::BackgroundSetting &setting);

    QString name() const override { return _name; }
    int kind() const override;
    QByteArray data() const override { return _data; }
    RESTfulAttributeList attributes() const override { return _attributes; }

private:
    QString _name;
    QByteArray _data;
    RESTfulAttributeList _attributes;
    quint8 _withoutContentType = 0;
};
