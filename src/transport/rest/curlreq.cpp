/*
 * Builds a request's header list and hands it over. The constructor puts in three fixed lines,
 * appendHeader() adds more behind them, and takeHeaders() gives the list away. A list still held
 * is freed by the destructor or by move assignment.
 */
#include "transport/rest/curlreq.h"

#include <QDebug>

#include <curl/curl.h>

#include <utility>

CurlReq::CurlReq(const QUrl &url, int contentType)
    : url(url)
    , contentType(contentType)
{
    // With nothing but blanks after the colon, libcurl leaves out its own header of that name.
    appendHeader("Expect: ");
    appendHeader("Accept: ");
    appendHeader("Connection: close");
}

CurlReq::CurlReq(CurlReq &&other) noexcept
    : url(std::move(other.url))
    , contentType(other.contentType)
    , timeout(other.timeout)
    , maxReplyBytes(other.maxReplyBytes)
    , verifyPeer(other.verifyPeer)
    , caFile(std::move(other.caFile))
    , pinnedPublicKey(std::move(other.pinnedPublicKey))
    , _headers(std::exchange(other._headers, nullptr))
{
}

CurlReq &CurlReq::operator=(CurlReq &&other) noexcept
{
    // Self-assignment would free the list and then keep the dangling pointer.
    if (this != &other) {
        curl_slist_free_all(_headers);
        url = std::move(other.url);
        contentType = other.contentType;
        timeout = other.timeout;
        maxReplyBytes = other.maxReplyBytes;
        verifyPeer = other.verifyPeer;
        caFile = std::move(other.caFile);
        pinnedPublicKey = std::move(other.pinnedPublicKey);
        _headers = std::exchange(other._headers, nullptr);
    }
    return *this;
}

CurlReq::~CurlReq()
{
    curl_slist_free_all(_headers);
}

int CurlReq::appendHeader(const QByteArray &line)
{
    const bool unsafe = line.contains('\r') || line.contains('\n') || line.contains('\0');
    curl_slist *appended = unsafe ? nullptr : curl_slist_append(_headers, line.constData());
    if (!appended) {
        // The value may be a password or a token: name the header only.
        qWarning() << "CurlReq::appendHeader" << (unsafe ? "refused" : "failed") << line.left(line.indexOf(':'));
        return -1;
    }
    // Stored only on success: a failed append returns null, and the old list must stay owned.
    _headers = appended;
    return 0;
}

QList<QByteArray> CurlReq::headerLines() const
{
    QList<QByteArray> lines;
    for (const curl_slist *item = _headers; item; item = item->next)
        lines.append(item->data);
    return lines;
}

curl_slist *CurlReq::takeHeaders()
{
    // Leaves null behind, so the destructor cannot free the caller's list.
    return std::exchange(_headers, nullptr);
}
