#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

// One request as the task API's listener hands it to its request handler: the method as sent,
// the path without the query and percent-decoded, the headers with lower-case names, the body, and
// the parameters of the query followed by those of a form body. Plain data, copied freely.
class HttpRequest final
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    using Parameters = QList<QPair<QString, QString>>;

    HttpRequest() = default;
    HttpRequest(const QByteArray &method, const QString &path, const Headers &headers, const QByteArray &rawQuery,
                const QByteArray &body, const QHostAddress &peerAddress = {});

    QByteArray getMethod() const { return _method; }
    QString getPath() const { return _path; }
    // The first header of that name, compared without regard to case; empty when absent.
    QByteArray getHeader(const QByteArray &name) const;
    const Headers &getHeaderMap() const { return _headers; }
    // The first parameter of that name (case matters); empty when absent.
    QString getParameter(const QString &name) const;
    const Parameters &getParameterMap() const { return _parameters; }
    QByteArray getBody() const { return _body; }
    QHostAddress getPeerAddress() const { return _peerAddress; }

    // Pairs of an "a=b&c=d" text as forms encode them: "+" is a blank and "%xx" a byte, decoded
    // after the split, so an encoded "&" or "=" stays in its value. UTF-8.
    static Parameters decodeParameters(const QByteArray &encoded);

private:
    QByteArray _method;
    QString _path;
    Headers _headers;
    Parameters _parameters;
    QByteArray _body;
    QHostAddress _peerAddress;
};
