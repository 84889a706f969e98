/*
 * Breaks one HTTP request into lists that can be searched by name. The constructor stores the
 * headers first, since its own form check reads them through getHeader, then decodes the query
 * and, for a form, the body. Lookups return the first match, so a query parameter hides a body
 * parameter of the same name.
 */
#include "localUpgradeServer/communication/httprequest.h"

#include <QUrl>

namespace {

constexpr char FormContentType[] = "application/x-www-form-urlencoded";

QString decodeComponent(QByteArray component)
{
    // Must come before the percent-decoding, or an encoded plus would turn into a blank: "a+b%2Bc"
    // gives "a b+c".
    component.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(component));
}

} // namespace

HttpRequest::HttpRequest(const QByteArray &method, const QString &path, const Headers &headers,
                         const QByteArray &rawQuery, const QByteArray &body, const QHostAddress &peerAddress)
    : _method(method)
    , _path(path)
    , _body(body)
    , _peerAddress(peerAddress)
{
    _headers.reserve(headers.size());
    for (const auto &[name, value] : headers)
        _headers.append({name.toLower(), value});
    _parameters = decodeParameters(rawQuery);
    // A substring test, so a value with a suffix such as "; charset=UTF-8" still counts as a form.
    if (getHeader("content-type").toLower().contains(FormContentType))
        _parameters.append(decodeParameters(body));
}

QByteArray HttpRequest::getHeader(const QByteArray &name) const
{
    const QByteArray wanted = name.toLower();
    for (const auto &[key, value] : _headers) {
        if (key == wanted)
            return value;
    }
    return QByteArray();
}

QString HttpRequest::getParameter(const QString &name) const
{
    for (const auto &[key, value] : _parameters) {
        if (key == name)
            return value;
    }
    return QString();
}

HttpRequest::Parameters HttpRequest::decodeParameters(const QByteArray &encoded)
{
    Parameters out;
    for (const QByteArray &pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" splits: "a=b=c" gives name "a", value "b=c".
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            out.append({decodeComponent(pair), QString()});
        else
            out.append({decodeComponent(pair.left(equals)), decodeComponent(pair.mid(equals + 1))});
    }
    return out;
}
