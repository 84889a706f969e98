/*
 * Builds a request's base URL, but only around a host text that passes a check of its form; no
 * name is looked up. The last label decides the path: digits there send the whole text to the IPv4
 * check, anything else has every label tested on its own.
 */
#include "transport/rest/restfulparam.h"

#include <QStringList>

namespace {

bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool isIPv4Literal(const QString &host)
{
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        // The limit of three digits comes before toInt(), so the conversion cannot overflow. "0"
        // passes, "01" does not.
        if (!isDigits(part) || part.size() > 3 || (part.size() > 1 && part.startsWith(u'0')))
            return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

bool isHostLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
        return false;
    for (QChar c : label) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
            || c == u'-';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

RESTfulParam::RESTfulParam(const QString &host, int port, void *userData)
    : host(host)
    , port(port)
    , userData(userData)
{
}

QString RESTfulParam::baseUrl() const
{
    if (!isValidHost(host))
        return {};
    return QStringLiteral("https://") + host + QStringLiteral(":%1/").arg(port);
}

bool RESTfulParam::isValidHost(const QString &host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    const QStringList labels = host.split(u'.');
    if (isDigits(labels.last()))
        return isIPv4Literal(host);
    for (const QString &label : labels) {
        if (!isHostLabel(label))
            return false;
    }
    return true;
}
