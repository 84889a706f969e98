#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include "peers/httpspeer.h"

// The maker's update server as the self-update client meets it, over TLS on a loopback address
// with a certificate made at listen: the version query "/api/application/update/14/<version>",
// the digest "/api/download/md5/<id>" and the installer "/api/download/file/<id>". Each of the
// three answers as scripted: a body and status, a stall, a reply held back until released, and
// for the installer a body sent whole, cut short or stalled half-way. Requests for another id
// than the offered one get 404. It lives in the thread that creates it.
class SimulatedUpdateServer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimulatedUpdateServer)

public:
    enum Request {
        e_Version,
        e_Md5,
        e_File,
    };

    enum Delivery {
        e_Whole,
        e_Truncated, // half the body, a length that announces all of it, then the close
        e_Stalled,   // half the body, then silence
        e_Held,      // the whole reply once release is called
        e_NoAnswer,  // the request is read and never answered
    };

    explicit SimulatedUpdateServer(const QHostAddress &address = QHostAddress::LocalHost, QObject *parent = nullptr);
    ~SimulatedUpdateServer() override;

    // port 0 takes a free one.
    bool listen(quint16 port = 0);
    quint16 port() const { return _peer.port(); }
    // "https://address:port", a base address as the client's settings hold it.
    QString baseUrl() const { return _peer.baseUrl(); }
    // The certificate to trust, the client's extra CA file.
    QByteArray certificatePem() const { return _peer.certificatePem(); }

    // Offers an installer: a version reply {Info_id, Version, AppName, AppSize} with its size, the
    // digest in lower case followed by " " and the name, and a Content-Disposition of the standard
    // attachment form with the name. Every reply is whole with status 200 again.
    void offer(int infoId, const QString &version, const QString &appName, const QByteArray &installer);

    // Replaces what one request answers; the offer's id still selects the digest and the file.
    void setBody(Request request, const QByteArray &body);
    void setStatus(Request request, int status);
    void setDelivery(Request request, Delivery delivery);
    // The header value, or no header at all for an empty one.
    void setContentDisposition(const QByteArray &value) { _contentDisposition = value; }

    // Sends the held replies of one request.
    void release(Request request);

    int requestCount(Request request) const;
    // Targets of every request in the order they came.
    QList<QByteArray> targets() const;
    // The version text of the last version query, as sent.
    QByteArray lastQueriedVersion() const;
    HttpsPeer &peer() { return _peer; }

Q_SIGNALS:
    void requestReceived();

private:
    struct _Script
    {
        QByteArray body;
        int status = 200;
        Delivery delivery = e_Whole;
    };

    HttpsPeer::Reply _reply(const HttpsPeer::Request &request);
    static Request _requestOf(const QByteArray &target, QByteArray *rest);

    HttpsPeer _peer;
    int _infoId = 0;
    _Script _scripts[3];
    QByteArray _contentDisposition;
};
