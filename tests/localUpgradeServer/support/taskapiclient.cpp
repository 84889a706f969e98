/*
 * Makes a blocking HTTPS request with a fresh libcurl handle and returns what came back.
 * callTaskApi() turns the call's fields into options and header lines, then libcurl runs the
 * callbacks on the same thread: onRead() feeds the body, onHeader() and onBody() collect the
 * answer. They share one Transfer on the stack, which has to live until the perform ends. A failed
 * transfer shows in the reply's code, while the other fields keep what had arrived by then.
 */
#include "support/taskapiclient.h"

#include "localupgrade/localupgradecertificate.h"

#include <QFile>

#include <algorithm>

namespace {

struct Transfer
{
    const TaskApiCall *call = nullptr;
    TaskApiReply *reply = nullptr;
    qint64 offset = 0;
};

size_t onBody(char *data, size_t size, size_t count, void *user)
{
    static_cast<Transfer *>(user)->reply->body.append(data, qsizetype(size * count));
    // Any other number would make libcurl abort the transfer.
    return size * count;
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    // libcurl hands over one whole header line per call; the blank line that ends the headers is
    // empty after trimming and is dropped.
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new status line (after "100 Continue") starts the headers over.
        transfer->reply->statusLine = line;
        transfer->reply->headerLines.clear();
    } else if (!line.isEmpty()) {
        transfer->reply->headerLines.append(line);
    }
    return size * count;
}

size_t onRead(char *buffer, size_t size, size_t count, void *user)
{
    auto *transfer = static_cast<Transfer *>(user);
    const QByteArray &body = transfer->call->body;
    // With a large enough buffer, a chunked body of 40000 bytes goes out in reads of 16384, 16384
    // and 7232; the 0 returned after that ends the body.
    const qint64 piece = transfer->call->chunked ? 16 * 1024 : qint64(size * count);
    const qint64 n = std::min({qint64(size * count), piece, body.size() - transfer->offset});
    if (n <= 0)
        return 0;
    memcpy(buffer, body.constData() + transfer->offset, size_t(n));
    transfer->offset += n;
    transfer->reply->bytesSent += n;
    return size_t(n);
}

} // namespace

QByteArray TaskApiReply::header(const QByteArray &name) const
{
    // With the colon in the prefix, "Content" does not match "Content-Length: 5". The first
    // matching line wins.
    const QByteArray prefix = name.toLower() + ':';
    for (const QByteArray &line : headerLines) {
        if (line.toLower().startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return QByteArray();
}

TaskApiReply callTaskApi(quint16 port, const QString &certPath, const TaskApiCall &call)
{
    TaskApiReply reply;
    CURL *curl = curl_easy_init();
    if (!curl)
        return reply;
    Transfer transfer{&call, &reply, 0};
    QByteArray url = "https://" + call.host + ':' + QByteArray::number(port) + call.path;
    if (!call.query.isEmpty())
        url += '?' + call.query;
    const QByteArray ca = QFile::encodeName(certPath);
    const QByteArray pin = LocalUpgradeCertificate::publicKeyPin(certPath);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps a proxy set in the environment out of the call.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PINNEDPUBLICKEY, pin.constData());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, call.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, call.timeoutMs);
    // Stops libcurl from using signals for its timeouts, which would not do with calls from
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, call.method.constData());
    // The "host!" prefix makes libcurl read the value as an address, not as the name of a network
    // interface.
    const QByteArray from = "host!" + call.fromAddress;
    if (!call.fromAddress.isEmpty())
        curl_easy_setopt(curl, CURLOPT_INTERFACE, from.constData());
    if (!call.tls12Ciphers.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2 | CURL_SSLVERSION_MAX_TLSv1_2));
        curl_easy_setopt(curl, CURLOPT_SSL_CIPHER_LIST, call.tls12Ciphers.constData());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);

    curl_slist *headers = nullptr;
    for (const QByteArray &line : call.headers)
        headers = curl_slist_append(headers, line.constData());
    const bool hasBody = !call.body.isEmpty() || call.announcedLength >= 0;
    if (hasBody) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
        // Chosen for the way the body is sent; the request line still carries call.method, set by
        // CURLOPT_CUSTOMREQUEST above.
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &onRead);
        curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
        if (call.chunked) {
            headers = curl_slist_append(headers, "Transfer-Encoding: chunked");
            // Nothing after the colon removes libcurl's own Expect header, so the body does not
            // wait for "100 Continue".
            headers = curl_slist_append(headers, "Expect:");
        } else if (call.announcedLength >= 0) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(call.announcedLength));
            headers = curl_slist_append(headers, "Expect: 100-continue");
            // As long as the whole call, since libcurl would otherwise send the body unasked after
            // its short default wait.
            curl_easy_setopt(curl, CURLOPT_EXPECT_100_TIMEOUT_MS, call.timeoutMs);
        } else {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(call.body.size()));
            headers = curl_slist_append(headers, "Expect:");
        }
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    reply.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // Freed only after the perform, because libcurl uses the list without copying it.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}

QList<QByteArray> accessHeaders(const QString &token, const QString &user, const QString &password)
{
    // User "a" with password "b" gives "Authorization: Basic YTpi".
    return {"token: " + token.toUtf8(),
            "Authorization: Basic " + (user + u':' + password).toUtf8().toBase64()};
}
