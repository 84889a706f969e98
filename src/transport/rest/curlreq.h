#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

struct curl_slist;

// The most reply body bytes a transfer takes in unless its request names another limit: anything
// answering on a device's address could otherwise stream without end into memory.
inline constexpr qint64 DefaultMaxReplyBytes = qint64(64) * 1024 * 1024;

// The description of one transfer: URL, header lines in the order they go out, inactivity
// time-out and how the peer's certificate is checked. Move-only, because it owns the libcurl
// header list until the engine takes it.
class CurlReq final
{
public:
    CurlReq(const QUrl &url, int contentType);
    CurlReq(CurlReq &&other) noexcept;
    CurlReq &operator=(CurlReq &&other) noexcept;
    ~CurlReq();
    CurlReq(const CurlReq &) = delete;
    CurlReq &operator=(const CurlReq &) = delete;

    // 0 when appended; -1, with a log line naming only the header, when the line holds CR, LF or
    // NUL (a value must never start a header of its own) or libcurl cannot store it.
    int appendHeader(const QByteArray &line);
    QList<QByteArray> headerLines() const;

    // The list, which the caller then owns.
    curl_slist *takeHeaders();

    QUrl url;
    int contentType = 0; // the content type index the lines were built for; informational
    int timeout = -1;    // milliseconds of inactivity; -1 none
    // Reply body bytes past which the transfer ends with status 0; 0 or less means the default.
    qint64 maxReplyBytes = DefaultMaxReplyBytes;

    // Devices present self-signed certificates, so they are not verified; servers of our own
    // infrastructure are, against the system CAs plus caFile when it is set.
    bool verifyPeer = false;
    QString caFile;
    // "sha256//<base64>" of the expected public key; empty: no pin.
    QByteArray pinnedPublicKey;

private:
    curl_slist *_headers = nullptr;
};
