#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <curl/curl.h>

// One HTTPS request to the task API with libcurl, trusting only the given certificate and pinning
// its key, as ZeloDesk calls ZeloDepot. Blocking, bounded by timeoutMs; any thread.
struct TaskApiCall
{
    QByteArray method = "GET";
    QByteArray path;
    // Appended after "?" when not empty, as it stands.
    QByteArray query;
    // Whole lines, "Name: value".
    QList<QByteArray> headers;
    QByteArray body;
    // Sent chunked, in pieces of 16 KiB, instead of with a Content-Length.
    bool chunked = false;
    // With a value >= 0, announces that many body bytes and sends them only when the server asks
    // with "100 Continue".
    qint64 announcedLength = -1;
    QByteArray host = "127.0.0.1";
    // With a value, the loopback address the call is made from.
    QByteArray fromAddress;
    // With a value, the only TLS 1.2 suites offered (OpenSSL names), and TLS 1.2 at most.
    QByteArray tls12Ciphers;
    long timeoutMs = 10000;
};

struct TaskApiReply
{
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    // The final status line, without CR LF, e.g. "HTTP/1.1 401 Unauthorized".
    QByteArray statusLine;
    QList<QByteArray> headerLines;
    QByteArray body;
    // Body bytes libcurl took from the caller.
    qint64 bytesSent = 0;

    QByteArray header(const QByteArray &name) const;
};

Q_DECLARE_METATYPE(TaskApiCall)

TaskApiReply callTaskApi(quint16 port, const QString &certPath, const TaskApiCall &call);

// The standard headers of a request with these access values.
QList<QByteArray> accessHeaders(const QString &token, const QString &user, const QString &password);
