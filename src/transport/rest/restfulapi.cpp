/*
 * Turns request descriptions into transfers and starts them together. For each request sendRequest
 * asks the validators, writes the headers, applies the TLS rule, builds the body reader and
 * creates a transfer. Headers come before the body because they choose the boundary that the body
 * must repeat. No transfer starts until the whole list is prepared, so one failure cancels the
 * batch, while a request refused by a validator is merely skipped.
 */
#include "transport/rest/restfulapi.h"

#include "core/mysetting.h"
#include "transport/rest/arraydatareader.h"
#include "transport/rest/curlreq.h"
#include "transport/rest/curlreqmanager.h"
#include "transport/rest/multipartdatareader.h"
#include "transport/rest/multipartfilereader.h"
#include "transport/rest/restfulobjpriv.h"
#include "transport/rest/restfulobjtracker.h"
#include "transport/rest/restfulreq.h"

#include <QDebug>
#include <QRandomGenerator>

#include <memory>

namespace {

constexpr int TokenRequestCode = 129;
constexpr int TokenRevocationCode = 130;
constexpr int SlideshowUploadCode = 137;
constexpr int ConfigUploadCode = 141;
constexpr int ConfigFileUploadCode = 178;
constexpr int PartsUploadCode = 183;

// How the peer of a request code proves who it is. Devices present self-signed certificates and
// are not checked; the backend is verified; the local upgrade server may be pinned.
struct TlsRule
{
    int firstCode;
    int lastCode;
    bool verifyPeer;
    const char *caFileKey;
    const char *pinKey;
};

constexpr TlsRule TlsRules[] = {
    {185, 194, true, RESTfulAPI::BackendCaFileKey, nullptr},
    {195, 199, false, nullptr, RESTfulAPI::LocalUpgradeServerPinKey},
};

// The first rule whose inclusive range holds the code applies: 194 takes the first row, 195 the
// second. A code in no range leaves the request's TLS fields as they were. Settings are read on
// every call, not kept from an earlier one.
void applyTlsRule(int requestCode, CurlReq &request)
{
    for (const TlsRule &rule : TlsRules) {
        if (requestCode < rule.firstCode || requestCode > rule.lastCode)
            continue;
        request.verifyPeer = rule.verifyPeer;
        if (rule.caFileKey)
            request.caFile = MySetting::getInstance()->get(QLatin1String(rule.caFileKey), {});
        if (rule.pinKey)
            request.pinnedPublicKey = MySetting::getInstance()->get(QLatin1String(rule.pinKey), {}).toLatin1();
        return;
    }
}

// The password of an "user:password" text: everything after the first colon, so a password
// holding a colon is sent whole.
QByteArray passwordOf(const QString &authorization)
{
    // "admin:a:b" gives "a:b"; a text without a colon gives an empty password, which headerLine
    // then writes as "auth;".
    const qsizetype colon = authorization.indexOf(u':');
    return colon < 0 ? QByteArray() : authorization.mid(colon + 1).toUtf8();
}

// "Name: value", or "Name;" for an empty value: libcurl drops a header line whose value is empty
// unless it is written that way, and the device must still see the header.
QByteArray headerLine(const QByteArray &name, const QByteArray &value)
{
    if (value.isEmpty())
        return name + ';';
    return name + ": " + value;
}

// Keeps the bytes before the first NUL, or all of them if there is none.
QByteArray upToZero(const QByteArray &bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// The file name is given as an attribute and the file field stays empty, so the part is read from
// memory: "config" is sent with the file name "config_data".
_MultipartItem dataPart(const QString &name, const QByteArray &data)
{
    _MultipartItem item;
    item.name = name;
    item.data = data;
    item.kind = RESTfulData::e_OctetStream;
    item.attributes = {{QStringLiteral("filename"), name + QStringLiteral("_data")}};
    return item;
}

// What preparing one request gives, or why it failed.
struct Prepared
{
    std::unique_ptr<CurlDataReader> reader;
    const char *failure = nullptr;
};

// Picks the body's source in a fixed order: files win over parts, and parts win over the plain
// body. May add a Content-Encoding line, so it must run before curlRequest is handed over.
Prepared bodyReaderFor(const RESTfulReq &request, CurlReq &curlRequest, const QByteArray &boundary)
{
    Prepared out;
    if (request.method != RESTfulParam::e_PUT && request.method != RESTfulParam::e_POST)
        return out;

    if (request.files.isEmpty() && request.parts.isEmpty()) {
        if (request.body.isEmpty())
            return out;
        QByteArray data = request.body;
        if (request.contentEncoding != RESTfulData::e_NoEncoding) {
            // The body is labelled only when it really was encoded.
            if (RESTfulData::DataEncodingHandler *handler = RESTfulData::findDataEncodingHandler(request.contentEncoding)) {
                data = handler->encode(data);
                // The body was not empty before encoding, so an empty result can only mean that
                // the codec failed.
                if (data.isEmpty()) {
                    out.failure = "RESTfulAPI::sendRequest encode data failed";
                    return out;
                }
                const QString name = _contentEncodingName(request.contentEncoding);
                if (!name.isEmpty() && curlRequest.appendHeader("Content-Encoding: " + name.toLatin1()) != 0) {
                    out.failure = "RESTfulAPI::sendRequest header refused";
                    return out;
                }
            }
        } else {
            qDebug() << "RESTfulAPI::sendRequest data length" << data.size();
        }
        // This code sends its body as a multipart part named "config", the same part name its file
        // uploads use.
        if (request.opt == ConfigUploadCode) {
            out.reader = MultipartDataReader::create({dataPart(QStringLiteral("config"), data)}, boundary);
            if (!out.reader)
                out.failure = "RESTfulAPI::sendRequest ArrayDataReader failed";
        } else {
            out.reader = std::make_unique<ArrayDataReader>(data);
        }
        return out;
    }

    if (request.files.isEmpty()) {
        if (request.opt != PartsUploadCode)
            return out;
        QList<_MultipartItem> items;
        // Null entries are skipped. A part that names a file is sent under an empty part name,
        // with the content read from disk.
        for (const RESTfulData::MultipartData *part : request.parts) {
            if (!part)
                continue;
            _MultipartItem item;
            item.kind = part->kind();
            item.attributes = part->attributes();
            const QFileInfo file = part->fileInfo();
            if (!file.fileName().isEmpty()) {
                item.file = file;
            } else {
                item.name = part->name();
                item.data = part->data();
            }
            items.append(item);
        }
        out.reader = MultipartDataReader::create(items, boundary);
        if (!out.reader)
            out.failure = "RESTfulAPI::sendRequest MultipartFileReader failed";
        return out;
    }

    if (request.opt == SlideshowUploadCode) {
        QList<_MultipartItem> items;
        // The configuration, when there is one, goes ahead of the pictures as the first part.
        if (!request.body.isEmpty())
            items.append(dataPart(QStringLiteral("slide_show_config"), request.body));
        for (const QFileInfo &file : request.files) {
            _MultipartItem item;
            item.name = QStringLiteral("filedata");
            item.file = file;
            item.kind = RESTfulData::e_OctetStream;
            items.append(item);
        }
        out.reader = MultipartDataReader::create(items, boundary);
    } else if (request.opt == ConfigUploadCode || request.opt == ConfigFileUploadCode) {
        out.reader = MultipartFileReader::create(request.files, QStringLiteral("config"), boundary);
    }
    // Also reached when files are attached to a code that has no file layout above, so such a
    // request fails instead of going out without them.
    if (!out.reader)
        out.failure = "RESTfulAPI::sendRequest MultipartFileReader failed";
    return out;
}

// The header lines of request; false when a line was refused.
bool appendRequestHeaders(const RESTfulReq &request, CurlReq &curlRequest, QByteArray &boundary)
{
    bool ok = true;
    // The call stands left of the && so that each line is still tried after a refusal, and one
    // refusal keeps ok false.
    const auto add = [&](const QByteArray &line) { ok = curlRequest.appendHeader(line) == 0 && ok; };
    if (request.opt == TokenRequestCode) {
        add("Content-Type: application/json");
        add(headerLine("auth", passwordOf(request.authorization)));
        add(headerLine("description", upToZero(request.body)));
    } else if (request.opt == TokenRevocationCode) {
        add("Content-Type: application/x-www-form-urlencoded; charset=UTF-8");
        add(headerLine("auth", passwordOf(request.authorization)));
    } else {
        // Drawn here and returned through the reference, so that the header and the body reader
        // use the same boundary.
        if (request.contentType == RESTfulData::e_MultipartFormData)
            boundary = RESTfulAPI::newBoundary();
        const QByteArray contentType = _contentTypeHeader(request.contentType, boundary);
        if (request.contentType < RESTfulData::e_ApplicationJson || request.contentType > RESTfulData::e_ApplicationXml
            || contentType.isEmpty()) {
            // Leaves the transfer without a URL, so the request fails.
            curlRequest.url = QUrl();
            return true;
        }
        add(contentType);
        if (!request.token.isEmpty())
            add("token: " + request.token.toUtf8());
    }
    // The token requests above also get this line, beside their auth header, whenever credentials
    // are set.
    if (!request.authorization.isEmpty())
        add("Authorization: Basic " + request.authorization.toUtf8().toBase64());
    const QString encoding = _contentEncodingName(request.contentEncoding);
    if (!encoding.isEmpty())
        add("Accept-Encoding: " + encoding.toLatin1());
    return ok;
}

} // namespace

CmdValidator::Verdict __RESTfulAPI::_RESTfulDefaultValidatorDelegate::validate(const RESTfulReq &request)
{
    if (_vdelegate.isEmpty())
        return {QStringLiteral("_RESTfulDefaultValidatorDelegate::validate, _vdelegate is not set"), true};
    // Iterates over a copy, so a delegate that is added or removed during a check does not disturb
    // the loop.
    const QList<RESTfulCmdValidator::RESTfulValidatorDelegate *> delegates = _vdelegate;
    for (RESTfulCmdValidator::RESTfulValidatorDelegate *delegate : delegates) {
        // Delegates that do not handle the request have no say, and the first refusal ends the
        // search. If none objects, the request passes.
        if (delegate->handles(request) && !delegate->validate(request).accepted)
            return {QString(), false};
    }
    return {QString(), true};
}

RESTfulAPI *RESTfulAPI::instance()
{
    // The initialiser runs once, so the default delegate is in place before any caller gets the
    // pointer.
    static RESTfulAPI *const api = [] {
        auto *created = new RESTfulAPI;
        created->setDelegate(new __RESTfulAPI::_RESTfulDefaultValidatorDelegate);
        return created;
    }();
    return api;
}

RESTfulAPI::RESTfulAPI()
{
    CurlReqManager::instance();
}

void RESTfulAPI::addValidatorDelegate(RESTfulValidatorDelegate *delegate)
{
    // When another kind of delegate has been installed, the cast gives null and the call does
    // nothing. Duplicates are ignored too, so a single removal is enough.
    auto *owned = dynamic_cast<__RESTfulAPI::_RESTfulDefaultValidatorDelegate *>(this->delegate());
    if (!delegate || !owned || owned->_vdelegate.contains(delegate))
        return;
    // Only the pointer is kept here: whoever adds a delegate must remove it before deleting it.
    owned->_vdelegate.append(delegate);
}

void RESTfulAPI::removeValidatorDelegate(RESTfulValidatorDelegate *delegate)
{
    auto *owned = dynamic_cast<__RESTfulAPI::_RESTfulDefaultValidatorDelegate *>(this->delegate());
    if (delegate && owned)
        owned->_vdelegate.removeOne(delegate);
}

// handlerContext must have been made from a RESTfulObjTracker pointer, because it is cast straight
// back to one. A null request gives -1.
int RESTfulAPI::sendOne(RESTfulReq *request, void *handlerContext)
{
    if (!request)
        return -1;
    QList<RESTfulReq> requests{*request};
    return sendRequest(requests, static_cast<RESTfulObjTracker *>(handlerContext));
}

// Without a delegate everything passes. With one, the request must be both handled and accepted,
// and a delegate of a foreign type refuses everything.
bool RESTfulAPI::passesCheckPoint(const RESTfulReq &request)
{
    CmdValidator::ValidatorDelegate *owned = delegate();
    if (!owned)
        return true;
    auto *restful = dynamic_cast<RESTfulValidatorDelegate *>(owned);
    return restful && restful->handles(request) && restful->validate(request).accepted;
}

QByteArray RESTfulAPI::newBoundary()
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray boundary(16, '-');
    // Sixteen dashes and sixteen random characters make 32 bytes. bounded(62) yields 0 to 61, so
    // the array's ending NUL is never picked.
    for (int i = 0; i < 16; ++i)
        boundary += Alphabet[QRandomGenerator::system()->bounded(62)];
    return boundary;
}

// Returns 0 once the accepted requests are started, even if validators dropped all of them, and -1
// when preparing any request failed. Event and progress callbacks run during preparation, so
// earlier requests of a batch may have reported before a later one fails.
int RESTfulAPI::sendRequest(QList<RESTfulReq> &requests, RESTfulObjTracker *tracker)
{
    QList<RESTfulObjPriv *> prepared;
    const auto fail = [&prepared](const char *text) {
        qWarning() << text;
        // Never started, so deleting them calls nothing back.
        qDeleteAll(prepared);
        return -1;
    };

    for (const RESTfulReq &request : std::as_const(requests)) {
        if (!passesCheckPoint(request)) {
            qDebug() << "RESTfulAPI::sendRequest, opt:" << request.opt << "sub_opt:" << request.subOpt
                     << "has been dropped by checkPoint";
            continue;
        }

        CurlReq curlRequest(QUrl(request.url, QUrl::TolerantMode), request.contentType);
        QByteArray boundary;
        if (!appendRequestHeaders(request, curlRequest, boundary))
            return fail("RESTfulAPI::sendRequest header refused");
        curlRequest.timeout = request.timeout;
        curlRequest.maxReplyBytes = request.maxReplyBytes;
        applyTlsRule(request.opt, curlRequest);

        Prepared body = bodyReaderFor(request, curlRequest, boundary);
        if (body.failure)
            return fail(body.failure);
        // Taken now, because the reader is moved into the transfer below; 0 stands for no body.
        const qint64 total = body.reader ? body.reader->size() : 0;

        CurlWrap *transfer =
            CurlReqManager::instance()->createReply(request.method, std::move(curlRequest), std::move(body.reader));
        if (!transfer)
            return fail("RESTfulAPI::sendRequest CurlReqManager get reply failed");

        auto *inFlight = new RESTfulObjPriv(request, transfer);
        prepared.append(inFlight);
        if (_eventCallback.isSet()) {
            inFlight->setEventForwarder(_eventCallback);
            _eventCallback(RESTfulEvent{RESTfulEvent::e_Prepared, &request});
        }
        // Tracked before the first progress call, which may act on the tracker.
        if (tracker)
            tracker->track(inFlight);
        request.progressCallback(inFlight->param(), total, qint64(0));
    }

    if (!prepared.isEmpty()) {
        // Started in one call after the loop, as fail may delete the prepared objects only while
        // none is running.
        QList<CurlWrap *> transfers;
        transfers.reserve(prepared.size());
        for (RESTfulObjPriv *inFlight : std::as_const(prepared))
            transfers.append(inFlight->transfer());
        CurlReqManager::instance()->start(transfers);
    }
    return 0;
}
