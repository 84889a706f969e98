#pragma once

#include "transport/rest/restfulopt.h"

#include <QString>

// The identity of one REST request: peer, URL, request code and method. The request in flight
// keeps a copy and hands a read-only pointer to it to every callback, which tell their requests
// apart by opt, subOpt and userData.
class RESTfulParam : public RESTfulOpt
{
public:
    enum Method : quint8 {
        e_PUT = 0,
        e_GET = 1,
        e_POST = 2,
        e_DELETE = 3,
    };

    RESTfulParam(const QString &host, int port, void *userData);
    RESTfulParam(const RESTfulParam &other) = default;
    RESTfulParam &operator=(const RESTfulParam &other) = default;
    virtual ~RESTfulParam() = default;

    // "https://host:port/"; empty when host is not acceptable (see isValidHost).
    virtual QString baseUrl() const;

    void setUserData(void *data) { userData = data; }

    // Host texts come from device reports and imported lists and go straight into a URL that
    // carries credentials, so only an IPv4 literal (a.b.c.d, 0-255, no leading zeros) or a host
    // name of letters, digits and inner hyphens is accepted. A name whose last label is numeric
    // must be a valid IPv4 literal.
    static bool isValidHost(const QString &host);

    QString host;
    int port = 0;
    QString url;
    void *userData = nullptr;
    int opt = FirstRequestCode;
    // Builders set both; 0 until then.
    quint8 subOpt = 0;
    quint8 method = 0;
};
