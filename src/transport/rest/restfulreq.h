#pragma once

#include "transport/rest/restfulcallback.h"
#include "transport/rest/restfuldata.h"
#include "transport/rest/restfulparam.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class RESTfulReqHandler;

// One REST request object, owned by its caller and reused for every send: peer, scheme,
// credentials, token, time-out and callbacks stay as the owner set them, while each builder fills
// the identity and body, hands the request to its handler and clears the body again. Used only on
// its owner's thread; the handler works on a copy.
class RESTfulReq : public RESTfulParam, public RESTfulData
{
public:
    // The service a URL is built for; each has its own base path.
    enum BaseType : int {
        e_DeviceApi = 0,
        e_LocalUpgradeServer = 1,
        e_DownloadServer = 2,
        e_DataStorage = 3,
    };

    static constexpr int DefaultPort = 9443;

    using ProgressCallback = RESTfulCallback<const RESTfulParam *, qint64, qint64>; // total, sent
    using ReplyCallback = RESTfulCallback<const RESTfulParam *, int>;               // status
    using DataCallback = RESTfulCallback<const RESTfulParam *, const QByteArray &>; // reply chunk

    RESTfulReq(const QString &host, const QString &user, const QString &password, const QString &token,
               RESTfulReqHandler *handler, void *handlerContext, void *userData);
    // Copies share body, files and the part objects.
    RESTfulReq(const RESTfulReq &other) = default;
    RESTfulReq &operator=(const RESTfulReq &other) = default;
    ~RESTfulReq() override = default;

    void setAuthorization(const QString &user, const QString &password);
    void setToken(const QString &text) { token = text; }
    void setHost(const QString &text) { host = text; }
    void setPort(int number) { port = number; }

    // Scheme, host, port and the base path of baseType (nothing for unknown types); empty when the
    // host is not acceptable, so no URL is ever built from it.
    QString urlFor(int baseType) const;
    QString defaultUrl() const { return urlFor(e_DeviceApi); }
    QString baseUrl() const override { return defaultUrl(); }

    // True for the request codes whose bodies and replies may be encoded, once a handler for
    // encodingType is registered.
    static bool allowsEncodedBody(int requestCode, int encodingType);

    // key=value pairs joined by "&", UTF-8. "%", "&", "=" and "+" inside a value are
    // percent-encoded so that a value can never add or override a pair; everything else goes out
    // byte for byte.
    static QByteArray formBody(const QList<QPair<QString, QString>> &pairs);

    // The two halves of every builder. beginBuild sets the code and sub-operation and starts from
    // an empty body; the builder then fills body, files or parts and contentType. finishBuild sets
    // url (base of baseType + pathAndQuery) and method, applies encodingType when
    // allowsEncodedBody permits, sends to handler when there is one, clears the body and returns
    // the handler's result: 0 without a handler, -1 when the host is refused or the handler refused.
    void beginBuild(int requestCode, quint8 subOperation = 0);
    int finishBuild(int baseType, const QString &pathAndQuery, quint8 httpMethod, int encodingType = e_NoEncoding);

    QString requestId;
    bool https = true;
    RESTfulReqHandler *handler = nullptr;
    void *handlerContext = nullptr;
    int timeout = -1; // milliseconds; -1 none
    ProgressCallback progressCallback;
    ReplyCallback replyCallback;
    DataCallback dataCallback;
    QString authorization; // user ":" password
    QString token;
};
