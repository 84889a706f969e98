// The device's upgrade web service over HTTPS: start, uploads with their MD5 checks, trigger and
// cancel, all on libcurl. Image bodies are streamed from the file in libcurl's block sizes and
// never held in memory.
#include "localUpgradeServer/communication/cupgradecommandclient.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using Entry = LocalUpgradeStatusEntry;

// A device reply is a short JSON object; more than this is not a reply worth keeping.
constexpr qsizetype MaxReplyBytes = 1024 * 1024;

// libcurl objects must go back through libcurl's own cleanup calls, never through delete.
// unique_ptr does not run its deleter on a null pointer, so a failed init only needs the caller's
// null check.
struct EasyDeleter
{
    void operator()(CURL *easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter
{
    void operator()(CURLM *multi) const { curl_multi_cleanup(multi); }
};
// Frees the whole chain from its head. A list has to outlive the transfer that uses it, because
// CURLOPT_HTTPHEADER stores the pointer and makes no copy.
struct SlistDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;

// libcurl calls this once for each chunk of the reply body, so a reply may arrive in several calls
// and is joined here.
size_t appendReply(char *data, size_t size, size_t count, void *userdata)
{
    auto *reply = static_cast<QByteArray *>(userdata);
    const size_t bytes = size * count;
    // Returning fewer bytes than were offered makes libcurl end the transfer with a write error,
    // so an oversized reply fails the request instead of being cut short and parsed.
    if (reply->size() + qsizetype(bytes) > MaxReplyBytes)
        return 0;
    reply->append(data, qsizetype(bytes));
    return bytes;
}

// Ends a transfer of a cancelled worker from inside libcurl, whatever it is waiting for.
int abortOnCancel(void *clientp, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which the callers handle
    // like any other failed transfer.
    return static_cast<const std::atomic_bool *>(clientp)->load() ? 1 : 0;
}

// A reply body as text: UTF-8 up to the first zero byte.
QString replyText(const QByteArray &reply)
{
    return QString::fromUtf8(reply.constData(), qsizetype(qstrnlen(reply.constData(), size_t(reply.size()))));
}

// Gives the file name without its folder. The name is split at the first dot and joined again:
// update_1.0.xml becomes update_1 and 0.xml, then update_1.0.xml.
QString uploadName(const QString &filePath)
{
    const QFileInfo info(filePath);
    return info.baseName() + QLatin1Char('.') + info.completeSuffix();
}

} // namespace

// The state of one upload body, shared by the request and its callbacks.
struct multiPartDataInfo
{
    // The body is sent as three stretches in this order: start_part, file_size bytes read from
    // file, end_part.
    QByteArray start_part;
    QByteArray end_part;
    qint64 start_part_size = 0;
    qint64 end_part_size = 0;
    qint64 file_size = 0;
    // Must equal the number of bytes fill() hands out, since it is announced as the Content-Length
    // and also tells fill() when the body is complete.
    qint64 total_size = 0;
    // Position in the whole body, not in the file. It starts at 0 for each body, while the file's
    // own read position carries on from where the last body left it.
    qint64 offset = 0;
    // Owned here and only lent to the curl handle, so this struct has to live until the transfer
    // is over.
    Slist header;
    // Borrowed and already open. It is read from its current position, which lets several bodies
    // in a row carry consecutive pieces of one file.
    QFile *file = nullptr;
    QByteArray qbReceiveData;
    CUpgradeCommandClient *pParnet = nullptr;
    // Set once libcurl has taken the last body byte. _runStreamedUpload then stops watching for a
    // stalled send and starts timing the device's answer.
    bool isSendReady = false;
    // Number of pieces the file is split into; 0 means the file goes out as one body and selects
    // the plain progress report in fill(). pkgIndex counts from 1.
    qint64 pkgNum = 0;
    qint64 pkgIndex = 0;
    // Optional and borrowed. It outlives the single body, so the hash can run on across the pieces
    // of a file.
    QCryptographicHash *pCalculateMd5 = nullptr;
    const char *callbackName = "_curl_data_sending";

    // Head, tail, sizes and headers of a body carrying fileBytes bytes of the open file.
    bool prepare(const QString &fileName, qint64 fileBytes)
    {
        // The name is written into the part's header between quotes.
        if (fileName.contains(QLatin1Char('"')) || fileName.contains(QLatin1Char('\r'))
            || fileName.contains(QLatin1Char('\n')))
            return false;
        // The boundary must not occur inside the file's bytes, or the receiver would see the part
        // end early. Three random 32-bit numbers make such a match very unlikely.
        QRandomGenerator *random = QRandomGenerator::system();
        const QByteArray boundary = QByteArray(27, '-') + QByteArray::number(random->generate())
            + QByteArray::number(random->generate()) + QByteArray::number(random->generate());
        // The delimiter line is the boundary with two more dashes in front, and the closing one in
        // end_part has two more behind as well. The blank line after the headers marks where the
        // file's bytes begin.
        start_part = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\""
            + fileName.toUtf8() + "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
        end_part = "\r\n--" + boundary + "--\r\n";
        start_part_size = start_part.size();
        end_part_size = end_part.size();
        file_size = fileBytes;
        total_size = start_part_size + file_size + end_part_size;
        offset = 0;
        isSendReady = false;
        qbReceiveData.clear();
        curl_slist *list = nullptr;
        // A header given with no value tells libcurl to leave out the one it would add itself.
        // Without the empty Expect, libcurl could hold back a large body while waiting for a 100
        // Continue answer.
        const QByteArray lines[] = {QByteArray("Expect: "), QByteArray("Accept: "), QByteArray("Connection: close"),
                                    "content-type: multipart/form-data; boundary=" + boundary,
                                    "Content-Length: " + QByteArray::number(total_size)};
        for (const QByteArray &line : lines) {
            // Append copies the text, so the temporary lines may go away afterwards. On failure it
            // returns null and leaves the old list intact, which is why the result is kept apart
            // until checked and the old list is freed here.
            curl_slist *grown = curl_slist_append(list, line.constData());
            if (grown == nullptr) {
                curl_slist_free_all(list);
                return false;
            }
            list = grown;
        }
        header.reset(list);
        return true;
    }

    // Hands libcurl the next bytes of the body. A cancel or a file shorter than promised aborts
    // the transfer: ending the body early would leave it shorter than its Content-Length.
    size_t fill(char *buffer, size_t room)
    {
        CUpgradeCommandClient *worker = pParnet;
        if (worker->m_bIsCancel)
            return CURL_READFUNC_ABORT;
        size_t copied = 0;
        // Copies what is left of one in-memory part, if offset lies inside it and the buffer has
        // room. It moves both copied and offset, so the steps below continue where it stopped.
        auto copyFrom = [&](const QByteArray &part, qint64 partStart) {
            const qint64 inPart = offset - partStart;
            if (inPart < 0 || inPart >= part.size() || copied >= room)
                return;
            const size_t n = std::min<size_t>(room - copied, size_t(part.size() - inPart));
            std::memcpy(buffer + copied, part.constData() + inPart, n);
            copied += n;
            offset += qint64(n);
        };
        // One call can span several stretches. With a head of 200, a file of 1000 and a tail of 60
        // bytes and room for 500, the calls return 500 (head plus 300 file bytes), 500 and 260
        // (last 200 file bytes plus the tail), ending at offset 1260.
        copyFrom(start_part, 0);
        const qint64 fileStart = start_part_size;
        if (copied < room && offset >= fileStart && offset < fileStart + file_size) {
            const qint64 wanted = std::min<qint64>(qint64(room - copied), fileStart + file_size - offset);
            const qint64 got = file->read(buffer + copied, wanted);
            // read() gives -1 on an error, so this one test covers both a failed and a short read.
            if (got != wanted) {
                qDebug().noquote() << QStringLiteral("%1 : %2, priv->offset = %3, %4")
                                          .arg(QLatin1String(callbackName))
                                          .arg(__LINE__)
                                          .arg(offset)
                                          .arg(total_size);
                return CURL_READFUNC_ABORT;
            }
            // Only the file's bytes are hashed, not the multipart framing, so the digest can be
            // compared with one taken over the file itself. This must come before copied moves on,
            // as the bytes start at buffer + copied.
            if (pCalculateMd5 != nullptr)
                pCalculateMd5->addData(QByteArrayView(buffer + copied, got));
            copied += size_t(got);
            offset += got;
        }
        copyFrom(end_part, fileStart + file_size);
        if (pkgNum > 0)
            worker->_updateUploadFileProgressV2_0(offset, total_size, pkgNum, pkgIndex);
        else
            worker->_updateUploadFileProgress(offset, total_size);
        if (offset == total_size)
            isSendReady = true;
        return copied;
    }

    // libcurl takes a plain C function pointer, so this static function leads back to the object
    // passed as CURLOPT_READDATA.
    static size_t sending(char *buffer, size_t size, size_t count, void *userdata)
    {
        return static_cast<multiPartDataInfo *>(userdata)->fill(buffer, size * count);
    }
};

namespace {

// The settings every request to a device shares. Devices present self-signed certificates, so
// their certificate is not verified; the connection is still encrypted.
void setCommonOptions(CURL *easy, const QByteArray &url, int connectTimeoutSecs, const std::atomic_bool &cancel,
                      QByteArray &reply)
{
    // libcurl copies string options, so the caller's temporary URL may end with this call. The
    // cancel flag and the reply buffer are kept as pointers and must outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run
    // outside the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(connectTimeoutSecs));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    // A URL with any other scheme is refused, so a request cannot go out over plain HTTP.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // The progress callback is off by default. Without this line abortOnCancel would not be called
    // and a cancel could not end a waiting request.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &abortOnCancel);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool *>(&cancel));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendReply);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
}

// Gives 0 when no response status has arrived, so a comparison with 200 also fails in that case.
long statusOf(CURL *easy)
{
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

} // namespace

QString CUpgradeCommandClient::_jsonReplyValue(const QByteArray &reply, const char *key)
{
    // Going through replyText drops whatever follows the first zero byte; the JSON parser would
    // reject the document if such trailing bytes were left in.
    const QJsonDocument doc = QJsonDocument::fromJson(replyText(reply).toUtf8());
    return doc.isObject() ? _jsonValueText(doc.object(), key) : QString();
}

QString CUpgradeCommandClient::_json_getUploadFileResponseMessage(const QByteArray &reply)
{
    return _jsonReplyValue(reply, "message");
}

QString CUpgradeCommandClient::_json_getFileMd5(const QByteArray &reply)
{
    return _jsonReplyValue(reply, "md5");
}

QString CUpgradeCommandClient::_json_parseStatusCode(const QByteArray &reply)
{
    return _jsonReplyValue(reply, "statusCode");
}

// A blocking GET. True needs both a finished transfer and status 200; on false, reply may still
// hold the body of an error answer or part of one.
bool CUpgradeCommandClient::_getUrlResponeData(const QString &url, int connectTimeoutSecs, QByteArray &reply)
{
    reply.clear();
    const Easy easy(curl_easy_init());
    if (!easy)
        return false;
    setCommonOptions(easy.get(), url.toUtf8(), connectTimeoutSecs, m_bIsCancel, reply);
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    // Redirects have their own scheme list, so a device cannot send the request on to a plain HTTP
    // address.
    curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, long(m_timing.requestTimeoutMs));
    const CURLcode res = curl_easy_perform(easy.get());
    return res == CURLE_OK && statusOf(easy.get()) == 200;
}

bool CUpgradeCommandClient::_postUrlResponeData(const QString &url, int connectTimeoutSecs, const QByteArray &body,
                                                QByteArray &reply, bool endsOnCancel)
{
    // Stands in for the cancel flag when the request has to outlast a cancel. The transfer is then
    // still bounded by the connect and request timeouts set below.
    static const std::atomic_bool never = false;
    reply.clear();
    const Easy easy(curl_easy_init());
    if (!easy)
        return false;
    setCommonOptions(easy.get(), url.toUtf8(), connectTimeoutSecs, endsOnCancel ? m_bIsCancel : never, reply);
    curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, long(m_timing.requestTimeoutMs));
    curl_easy_setopt(easy.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    // libcurl does not copy this buffer, so body must stay unchanged until the transfer returns.
    // An empty body still needs a non-null pointer, because with a null one libcurl would ask a
    // read callback for the data.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDS, body.isEmpty() ? "" : body.constData());
    const CURLcode res = curl_easy_perform(easy.get());
    return res == CURLE_OK && statusOf(easy.get()) == 200;
}

bool CUpgradeCommandClient::_upgradeStart()
{
    QByteArray reply;
    if (!_getUrlResponeData(m_qsUrlPath + QStringLiteral("/api/localupgrade/zeloupgrade"), m_timing.connectTimeoutSecs,
                            reply))
        return false;
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : _upgradeStart : ") + replyText(reply);
    // An HTTP 200 alone is not consent: the reply must also carry accept with the value yes, in
    // any letter case.
    return _jsonReplyValue(reply, "accept").toUpper() == QLatin1String("YES");
}

bool CUpgradeCommandClient::triggerUpgrade()
{
    QByteArray reply;
    if (!_postUrlResponeData(m_qsUrlPath + QStringLiteral("/api/localupgrade/callupgrade"), m_timing.connectTimeoutSecs,
                             {}, reply))
        return false;
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : triggerUpgrade : ") + replyText(reply);
    // Two statuses are checked: the HTTP one inside _postUrlResponeData and this one from the JSON
    // body. Since values are compared as text, 200 matches both as a number and as a string.
    return _json_parseStatusCode(reply) == QLatin1String("200");
}

bool CUpgradeCommandClient::cancelUpgrade()
{
    // Sent because of a cancel too, so the cancel flag must not end this request.
    QByteArray reply;
    if (!_postUrlResponeData(m_qsUrlPath + QStringLiteral("/api/localupgrade/upload/canceled"),
                             m_timing.connectTimeoutSecs, {}, reply, false))
        return false;
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : cancelUpgrade : ") + replyText(reply);
    return _json_parseStatusCode(reply) == QLatin1String("200");
}

void CUpgradeCommandClient::_updateUploadFileProgress(qint64 bytes, qint64 total)
{
    if (total == 0)
        total = m_uploadFileSize;
    // Limits the signal to one per interval, but lets the final report through so that the display
    // can reach the end. The restart below also matters to _runStreamedUpload, which reads this
    // clock to detect a stalled send.
    if (m_upgradeProgressTime.elapsed() <= m_timing.progressIntervalMs && bytes != total)
        return;
    m_upgradeProgressTime.restart();
    Q_EMIT sigUploadFileProgress(m_qsTaskUuid, m_deviceIndex, m_uploadFileIndex, m_uploadFileTotal, bytes, total);
}

void CUpgradeCommandClient::_updateUploadFileProgressV2_0(qint64 bytes, qint64 total, qint64 pkgNum, qint64 pkgIndex)
{
    qint64 reported = bytes;
    qint64 reportedTotal = total;
    // Turns progress within one piece into progress within the file, with the framing scaled out.
    // For a 250-byte file and a pieceSize of 100, halfway through piece 2 the report is 100 + 50 =
    // 150 of 250; piece 3 has 250 - 200 = 50 bytes and ends at exactly 250.
    if (pkgNum > 1 && total > 0) {
        reportedTotal = m_uploadFileSize;
        const qint64 earlier = (pkgIndex - 1) * m_timing.pieceSize;
        const qint64 pieceBytes = pkgIndex < pkgNum ? m_timing.pieceSize : m_uploadFileSize - earlier;
        reported = earlier + bytes * pieceBytes / total;
    }
    // The end of each piece is reported too, even inside the interval, because bytes then equals
    // total.
    if (m_upgradeProgressTime.elapsed() <= m_timing.progressIntervalMs && reported != reportedTotal && bytes != total)
        return;
    m_upgradeProgressTime.restart();
    Q_EMIT sigUploadFileProgress(m_qsTaskUuid, m_deviceIndex, m_uploadFileIndex, m_uploadFileTotal, reported,
                                 reportedTotal);
}

bool CUpgradeCommandClient::_openUploadFile(const char *operation, const QString &fileName, QFile &file)
{
    _debugLine(operation, QStringLiteral("fileName = ") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        _debugLine(operation, QStringLiteral("file open failed"));
        return false;
    }
    // Kept for the whole upload: the piece count, the size of the last piece and the progress of a
    // split file are worked out from it.
    m_uploadFileSize = file.size();
    m_upgradeProgressTime.restart();
    return true;
}

// Sends a file as one body in a single blocking request. Success rests on the transfer and status
// 200 alone; the reply text is only logged and no MD5 is compared.
bool CUpgradeCommandClient::uploadSmallFileViaPost(const QString &url, const QString &filePath,
                                                   const QString &fileName)
{
    const QString head = m_qsDeviceUuid + QStringLiteral(" : uploadSmallFileViaPost : ");
    QFile file(filePath);
    if (!_openUploadFile("uploadSmallFileViaPost", fileName, file))
        return false;
    multiPartDataInfo body;
    body.file = &file;
    body.pParnet = this;
    const Easy easy(curl_easy_init());
    // prepare() has to come before the options below, which take the body size and the header list
    // from it.
    if (!easy || !body.prepare(fileName, file.size()))
        return false;
    setCommonOptions(easy.get(), url.toUtf8(), m_timing.connectTimeoutSecs, m_bIsCancel, body.qbReceiveData);
    curl_easy_setopt(easy.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.total_size));
    curl_easy_setopt(easy.get(), CURLOPT_READFUNCTION, &multiPartDataInfo::sending);
    curl_easy_setopt(easy.get(), CURLOPT_READDATA, &body);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, body.header.get());
    // This limit covers the whole request, including the sending, which suits small files. Image
    // bodies have no such overall limit and are timed in _runStreamedUpload instead.
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, long(m_timing.requestTimeoutMs));
    const CURLcode res = curl_easy_perform(easy.get());
    qDebug().noquote() << head + QStringLiteral("res = ") + QString::number(res);
    if (res != CURLE_OK)
        return false;
    const long httpCode = statusOf(easy.get());
    qDebug().noquote() << head + QStringLiteral("http_code = ") + QString::number(httpCode);
    if (httpCode != 200)
        return false;
    qDebug().noquote() << head + QStringLiteral("respone = ") + replyText(body.qbReceiveData);
    return true;
}

bool CUpgradeCommandClient::_runStreamedUpload(multiPartDataInfo &body, const QString &url, const char *operation,
                                               long &httpCode)
{
    const QString head = m_qsDeviceUuid + QStringLiteral(" : ") + QLatin1String(operation) + QStringLiteral(" : ");
    httpCode = 0;
    const Easy easy(curl_easy_init());
    const Multi multi(curl_multi_init());
    if (!easy || !multi)
        return false;
    setCommonOptions(easy.get(), url.toUtf8(), m_timing.connectTimeoutSecs, m_bIsCancel, body.qbReceiveData);
    curl_easy_setopt(easy.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.total_size));
    curl_easy_setopt(easy.get(), CURLOPT_READFUNCTION, &multiPartDataInfo::sending);
    curl_easy_setopt(easy.get(), CURLOPT_READDATA, &body);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, body.header.get());
    // The multi interface leaves the waiting to this function, so that sending and answering can
    // each have a limit of their own, which one blocking call with a total timeout could not give.
    curl_multi_add_handle(multi.get(), easy.get());

    int running = 0;
    // Starts the transfer. If it fails at once, running is already 0, the loop is skipped and the
    // error is picked up from the message queue below.
    curl_multi_perform(multi.get(), &running);
    // How long the device may take to answer after the last byte, derived from the bytes in this
    // body; for a split image that is the piece, not the whole file.
    const qint64 timeoutTime = m_timing.replyTimeoutMs(body.file_size);
    QElapsedTimer loop;
    loop.start();
    bool waitFailed = false;
    bool timedOut = false;
    qint64 sendReadyTime = -1;
    qint64 waitTime = 0;
    while (running > 0) {
        // curl_multi_poll sleeps until the sockets have work or the wait is over, so the loop
        // neither spins nor needs pacing of its own.
        const CURLMcode waited = curl_multi_poll(multi.get(), nullptr, 0, m_timing.transferWaitMs, nullptr);
        if (waited != CURLM_OK) {
            qDebug().noquote() << head + QStringLiteral("wait failed, code=") + QString::number(waited);
            waitFailed = true;
            break;
        }
        curl_multi_perform(multi.get(), &running);
        if (m_bIsCancel)
            break;
        // Checked before the time limits, so a transfer that finished in this very turn is not
        // taken for a timeout.
        if (running == 0)
            break;
        if (!body.isSendReady) {
            // The clock restarts with each progress report, so this measures the time since the
            // last one and not the whole send. A slow upload that keeps moving goes on, while a
            // stalled one ends, as does a connection that never gets to sending.
            if (m_upgradeProgressTime.elapsed() > m_timing.sendTimeoutMs) {
                qDebug().noquote() << m_qsDeviceUuid
                        + QStringLiteral(" : uploadFileCheckMd5ViaPost : sned data failed, SendTimeout = ")
                        + QString::number(m_upgradeProgressTime.elapsed());
                timedOut = true;
                break;
            }
        } else if (sendReadyTime < 0) {
            // The first turn after the last byte only notes the time; later turns measure the wait
            // for the answer from here.
            sendReadyTime = loop.elapsed();
            qDebug().noquote() << head + QStringLiteral("sendReadyTime = ") + QString::number(sendReadyTime);
        } else {
            waitTime = loop.elapsed() - sendReadyTime;
            if (waitTime > timeoutTime) {
                qDebug().noquote() << head + QStringLiteral("wait time over, timeoutTime=") + QString::number(timeoutTime)
                        + QStringLiteral(", waitTime=") + QString::number(waitTime);
                timedOut = true;
                break;
            }
        }
    }
    qDebug().noquote() << head + QStringLiteral("time=") + QString::number(loop.elapsed())
            + QStringLiteral(", file_size=") + QString::number(body.file_size) + QStringLiteral(", timeoutTime=")
            + QString::number(timeoutTime) + QStringLiteral(", waitTime=") + QString::number(waitTime);

    CURLcode result = CURLE_OK;
    int queued = 0;
    // With the multi interface a transfer's own error is reported only through this queue. After
    // an early exit there may be no message and result stays CURLE_OK, which is why the test below
    // looks at the other flags as well.
    while (CURLMsg *message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    }
    // Read once, so that the decision and the log line below agree even if a cancel arrives in
    // between.
    const bool cancelled = m_bIsCancel;
    // The easy handle has to leave the multi handle before either is cleaned up. The status can
    // still be read from it afterwards.
    curl_multi_remove_handle(multi.get(), easy.get());
    if (running > 0 || cancelled || waitFailed || timedOut || result != CURLE_OK) {
        qDebug().noquote() << head + QStringLiteral("error = %1, %2, %3, %4, %5")
                                         .arg(running)
                                         .arg(cancelled)
                                         .arg(waitFailed)
                                         .arg(timedOut)
                                         .arg(int(result));
        return false;
    }
    // Any status counts as an answer here, and true only means that there was one. The callers
    // decide whether it is 200.
    httpCode = statusOf(easy.get());
    qDebug().noquote() << head + QStringLiteral("http_code = ") + QString::number(httpCode);
    return true;
}

bool CUpgradeCommandClient::uploadFileCheckMd5ViaPost(const QString &url, const QString &filePath,
                                                      const QString &fileName)
{
    const char *const operation = "uploadFileCheckMd5ViaPost";
    QFile file(filePath);
    if (!_openUploadFile(operation, fileName, file))
        return false;
    multiPartDataInfo body;
    body.file = &file;
    body.pParnet = this;
    long httpCode = 0;
    if (!body.prepare(fileName, file.size()) || !_runStreamedUpload(body, url, operation, httpCode) || httpCode != 200)
        return false;
    // Holds the MD5 the device reports for what it received. The caller compares it with the one
    // the package names, so a true result here does not yet mean that the image is intact.
    m_md5ForCurrentFile = _json_getFileMd5(body.qbReceiveData);
    return true;
}

// Sends an image as consecutive pieces, each in its own request, and stops at the first one the
// device does not confirm. A new call opens the file again and starts with a new hash, so a retry
// repeats the image from piece 1.
bool CUpgradeCommandClient::uploadFileCheckMd5ViaPostV2_0(const QString &url, const QString &filePath,
                                                          const QString &fileName)
{
    const char *const operation = "uploadFileCheckMd5ViaPostV2_0";
    QFile file(filePath);
    if (!_openUploadFile(operation, fileName, file))
        return false;
    // Rounds up: 250 bytes in pieces of 100 give (250 + 99) / 100 = 3, and an empty file gives 0.
    const qint64 pkgNum = (m_uploadFileSize + m_timing.pieceSize - 1) / m_timing.pieceSize;
    _debugLine(operation, QStringLiteral("pkgNum = ") + QString::number(pkgNum));
    QCryptographicHash md5(QCryptographicHash::Md5);
    for (qint64 i = 1; i <= pkgNum; ++i) {
        _debugLine(operation, QStringLiteral("index = ") + QString::number(i));
        // Gives each piece the full send limit; otherwise the time spent waiting for the previous
        // piece's answer would count against it.
        m_upgradeProgressTime.restart();
        const QString pieceName = fileName + QStringLiteral(".%1_%2").arg(pkgNum).arg(i);
        // The last piece takes what is left, 250 - 2 * 100 = 50 in the same example. It is a full
        // piece when the size divides evenly.
        const qint64 pieceBytes = i < pkgNum ? m_timing.pieceSize : m_uploadFileSize - (pkgNum - 1) * m_timing.pieceSize;
        multiPartDataInfo body;
        body.file = &file;
        body.pParnet = this;
        body.pkgNum = pkgNum;
        body.pkgIndex = i;
        body.pCalculateMd5 = &md5;
        body.callbackName = "_curl_data_sending_v2_0";
        long httpCode = 0;
        if (!body.prepare(pieceName, pieceBytes) || !_runStreamedUpload(body, url, operation, httpCode)
            || httpCode != 200)
            return false;
        const QString message = _json_getUploadFileResponseMessage(body.qbReceiveData);
        if (message == QLatin1String("Upload Success")) {
            const QString qsMd5 = _json_getFileMd5(body.qbReceiveData);
            // The hash runs on over the pieces, so after piece 2 it covers pieces 1 and 2
            // together. The device's value is therefore checked against everything sent so far,
            // not against this piece alone.
            const QString qsCalMd5 = QString::fromLatin1(md5.result().toHex());
            _debugLine(operation, QStringLiteral("qsMd5=") + qsMd5);
            _debugLine(operation, QStringLiteral("qsCalMd5=") + qsCalMd5);
            if (qsMd5.compare(qsCalMd5, Qt::CaseInsensitive) != 0) {
                _debugLine(operation, QStringLiteral("md5 check failed, file = ") + pieceName);
                return false;
            }
            _debugLine(operation, QStringLiteral("md5 ok, file = ") + pieceName);
        } else if (message == QLatin1String("No Space")) {
            _debugLine(operation, QStringLiteral("qsMessage=No Space, file = ") + pieceName);
            // Besides being the reason for the failure, this value tells _uploadEachImage not to
            // try again.
            m_errorCode = Entry::UpgradeErrorDeviceNoSpace;
            return false;
        } else {
            _debugLine(operation, QStringLiteral("qsMessage=") + message + QStringLiteral(", file = ") + pieceName);
            return false;
        }
    }
    // An empty file never enters the loop, so nothing was sent or confirmed and it must not count
    // as uploaded.
    if (pkgNum == 0)
        return false;
    // Here the field holds the locally computed hash of the whole image, unlike the single-body
    // upload, which stores the device's value.
    m_md5ForCurrentFile = QString::fromLatin1(md5.result().toHex());
    return true;
}

bool CUpgradeCommandClient::uploadImagesToDevice()
{
    // Only the exact text 2.0 selects the upload in pieces; any other protocol version, or none,
    // gets the single-body upload.
    return m_stUpgradeDeviceInfo.qsProtocolVersion == QLatin1String("2.0") ? uploadImagesToDeviceV2_0()
                                                                            : uploadImagesToDeviceStandard();
}

bool CUpgradeCommandClient::uploadImagesToDeviceStandard()
{
    return _uploadEachImage([this](const CImageVersionInfo_Extend &image, const QString &url) {
        const QString path = image.PatchInfo.PathForDownload;
        return uploadFileCheckMd5ViaPost(url, path, uploadName(path))
            && m_md5ForCurrentFile.toUpper() == image.PatchInfo.MD5.toUpper();
    });
}

bool CUpgradeCommandClient::uploadImagesToDeviceV2_0()
{
    return _uploadEachImage([this](const CImageVersionInfo_Extend &image, const QString &url) {
        const QString path = image.PatchInfo.PathForDownload;
        // The pieces are each confirmed; the whole image must also be the one the package names.
        return uploadFileCheckMd5ViaPostV2_0(url, path, uploadName(path))
            && m_md5ForCurrentFile.compare(image.PatchInfo.MD5, Qt::CaseInsensitive) == 0;
    });
}

bool CUpgradeCommandClient::_uploadEachImage(
    const std::function<bool(const CImageVersionInfo_Extend &, const QString &)> &sendOnce)
{
    const QString url = m_qsUrlPath + QStringLiteral("/api/localupgrade/upload/imgs");
    for (const CImageVersionInfo_Extend &image : std::as_const(m_uploadingFiles2)) {
        // Counted once per image and not per attempt, so a retry keeps the same position in the
        // progress reports.
        ++m_uploadFileIndex;
        const QString baseName = QFileInfo(image.PatchInfo.PathForDownload).baseName();
        bool done = false;
        // Up to three tries per image. A cancel ends the tries, and the first image that stays
        // unsent ends the whole upload, leaving the later ones untouched.
        for (int attempt = 0; attempt < 3 && !done && !m_bIsCancel; ++attempt) {
            done = sendOnce(image, url);
            _debugLine("uploadImagesToDevice", QStringLiteral("ne = %1, file=%2").arg(done ? 1 : 0).arg(baseName));
            if (done)
                _debugLine("uploadImagesToDevice", QStringLiteral("md5 ok, file=") + baseName);
            // A full device stays full: another try would only send the image again.
            else if (m_errorCode == Entry::UpgradeErrorDeviceNoSpace)
                break;
        }
        // A cancel that arrives after the last byte still makes the step fail, so the sequence
        // does not go on for a cancelled worker.
        if (!done || m_bIsCancel)
            return false;
    }
    return true;
}

// Sends update.xml first and then the descriptors listed in m_updateXmlList. Both are required:
// without a sent update.xml or with an empty list the result is false.
bool CUpgradeCommandClient::uploadXmlsToDevice()
{
    const QString url = m_qsUrlPath + QStringLiteral("/api/localupgrade/upload/conf");
    const QString updateXml = m_qsUpgradeFolderPath + QStringLiteral("/update.xml");
    bool result = false;
    if (QFileInfo::exists(updateXml)) {
        ++m_uploadFileIndex;
        result = uploadSmallFileViaPost(url, updateXml, uploadName(updateXml));
        if (!result)
            _debugLine("uploadXmlsToDevice", QStringLiteral("update.xml upload failed"));
    } else {
        _debugLine("uploadXmlsToDevice", QStringLiteral("update.xml no file"));
    }
    if (!result || m_updateXmlList.isEmpty()) {
        _debugLine("uploadXmlsToDevice", QStringLiteral("update_x.x.xml no found"));
        return false;
    }
    for (const QString &name : std::as_const(m_updateXmlList)) {
        const QString path = m_qsUpgradeFolderPath + QLatin1Char('/') + name;
        // After a cancel or a failed upload the remaining names are passed over. A listed file
        // that is not in the folder is skipped as well, without changing the result.
        if (m_bIsCancel || !result || !QFileInfo::exists(path))
            continue;
        ++m_uploadFileIndex;
        if (!uploadSmallFileViaPost(url, path, uploadName(path))) {
            _debugLine("uploadXmlsToDevice", QStringLiteral("update_x.x.xml upload failed, file = ") + name);
            result = false;
        }
    }
    return result && !m_bIsCancel;
}
