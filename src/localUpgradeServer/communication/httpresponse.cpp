/*
 * Keeps headers as a list in the order they were first set and joins status, headers and body into
 * one message in toWire. The setters check nothing; text that could break the message is dropped
 * while it is rendered.
 */
#include "localUpgradeServer/communication/httpresponse.h"

namespace {

bool safeHeaderText(const QByteArray &text)
{
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

} // namespace

void HttpResponse::setStatus(int code, const QByteArray &reason)
{
    _statusCode = code;
    _statusText = reason;
}

void HttpResponse::setHeader(const QByteArray &name, const QByteArray &value)
{
    const QByteArray lower = name.toLower();
    // A match keeps its place and first spelling: "content-type" set after "Content-Type" changes
    // the value alone.
    for (auto &[key, stored] : _headers) {
        if (key.toLower() == lower) {
            stored = value;
            return;
        }
    }
    _headers.append({name, value});
}

QByteArray HttpResponse::getHeader(const QByteArray &name) const
{
    const QByteArray lower = name.toLower();
    for (const auto &[key, value] : _headers) {
        if (key.toLower() == lower)
            return value;
    }
    return QByteArray();
}

QByteArray HttpResponse::toWire() const
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(_statusCode);
    if (safeHeaderText(_statusText))
        out += ' ' + _statusText;
    out += "\r\n";
    for (const auto &[name, value] : _headers) {
        const QByteArray lower = name.toLower();
        // Framing headers set by a handler are skipped, so the length sent is the real body size.
        if (lower == "content-length" || lower == "connection" || !safeHeaderText(name) || !safeHeaderText(value))
            continue;
        out += name + ": " + value + "\r\n";
    }
    out += "Content-Length: " + QByteArray::number(_body.size()) + "\r\nConnection: close\r\n\r\n";
    out += _body;
    return out;
}
