#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// What a request handler answers: a status line (200 "OK" until set), headers and one body. The
// listener adds the framing headers (Content-Length, Connection) and sends it once the handler
// has returned.
class HttpResponse final
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    void setStatus(int code, const QByteArray &reason);
    // Replaces a header of the same name (compared without regard to case).
    void setHeader(const QByteArray &name, const QByteArray &value);
    // The complete body; a second call replaces the first.
    void write(const QByteArray &data) { _body = data; }

    int getStatusCode() const { return _statusCode; }
    QByteArray getStatusText() const { return _statusText; }
    QByteArray getHeader(const QByteArray &name) const;
    const Headers &getHeaders() const { return _headers; }
    QByteArray getBody() const { return _body; }

    // The whole message on the wire, closing the connection after it. A header value with CR, LF
    // or NUL is left out rather than let it split the message.
    QByteArray toWire() const;

private:
    int _statusCode = 200;
    QByteArray _statusText = QByteArrayLiteral("OK");
    Headers _headers;
    QByteArray _body;
};
