/*
 * Turns one HTTP request into one call on the upgrade task handler and writes the outcome into the
 * response. service runs a fixed chain of checks: credentials, known method, path, method for that
 * path, content type. The first failure goes through refuse, which sets a status and logs, and the
 * request ends there. The route table drives the path lookup and the last two checks, while the
 * helpers in __RequestMapper translate header texts and handle gzip in both directions. The path
 * map is filled in the constructor and only read afterwards.
 */
#include "localUpgradeServer/communication/requestmapper.h"

#include "core/simplegzipcompressor.h"
#include "localUpgradeServer/communication/httpcode.h"
#include "localUpgradeServer/communication/httprequest.h"
#include "localUpgradeServer/communication/httpresponse.h"
#include "localUpgradeServer/main/cupgradehandler.h"
#include "localupgrade/localupgradeaccess.h"

#include <QDebug>

#include <algorithm>

namespace __RequestMapper {

namespace {

// One table serves both directions, so the text toData writes is one that dataToType reads back.
struct TypeText
{
    ContentType::Type type;
    const char *text;
};

// In the order dataToType tries them.
constexpr TypeText ContentTypes[] = {
    {ContentType::e_Json, "application/json"},
    {ContentType::e_UrlEncodedFormUtf8, "application/x-www-form-urlencoded"},
    {ContentType::e_Multipart, "multipart/form-data"},
    {ContentType::e_OctetStream, "application/octet-stream"},
    {ContentType::e_Xml, "application/xml"},
};

// What each operation must be called with.
struct Route
{
    UrlMap url;
    const char *path;
    HttpMethod::Method method;
    ContentType::Type contentType;
};

// Feeds both the constructor's path map and routeOf. A new operation needs a row here, a UrlMap
// value and a case in service.
constexpr Route Routes[] = {
    {LocalUpgrade_v1_Task_Start, "/LocalUpgrade/Task/Start", HttpMethod::POST, ContentType::e_Xml},
    {LocalUpgrade_v1_Task_Stop, "/LocalUpgrade/Task/Stop", HttpMethod::POST, ContentType::e_UrlEncodedFormUtf8},
    {LocalUpgrade_v1_Task_Clear, "/LocalUpgrade/Task/Clear", HttpMethod::POST, ContentType::e_UrlEncodedFormUtf8},
    {LocalUpgrade_v1_Task_Status, "/LocalUpgrade/Task/Status", HttpMethod::GET, ContentType::e_UrlEncodedFormUtf8},
    {LocalUpgrade_v1_Task_TaskList, "/LocalUpgrade/Task/TaskList", HttpMethod::GET, ContentType::e_UrlEncodedFormUtf8},
};

// Null for LocalUpgrade_v1_Unknown, which has no row; service turns that into its not-found
// answer.
const Route *routeOf(UrlMap url)
{
    for (const Route &route : Routes) {
        if (route.url == url)
            return &route;
    }
    return nullptr;
}

} // namespace

HttpMethod::Method HttpMethod::dataToMethod(const QByteArray &text)
{
    const QByteArray upper = text.toUpper();
    if (upper == "PUT")
        return PUT;
    if (upper == "POST")
        return POST;
    if (upper == "DELETE")
        return DELETE;
    // Empty text ends here too, so a caller that must tell a real GET from the fallback has to ask
    // isKnown as well.
    return GET;
}

bool HttpMethod::isKnown(const QByteArray &text)
{
    const QByteArray upper = text.toUpper();
    return upper == "GET" || upper == "PUT" || upper == "POST" || upper == "DELETE";
}

ContentType::Type ContentType::dataToType(const QByteArray &text)
{
    // The media type is what comes before any parameter; "application/xmlx" is not XML.
    const qsizetype parameters = text.indexOf(';');
    // "Application/XML; charset=utf-8" has its semicolon at 15, which leaves "application/xml"
    // after lower-casing. Empty text matches no row and gives e_Invalid, which no route accepts.
    const QByteArray media = (parameters < 0 ? text : text.left(parameters)).trimmed().toLower();
    for (const TypeText &entry : ContentTypes) {
        if (media == entry.text)
            return entry.type;
    }
    return e_Invalid;
}

QByteArray ContentType::toData(Type type)
{
    for (const TypeText &entry : ContentTypes) {
        if (entry.type == type)
            return QByteArray(entry.text);
    }
    return QByteArray();
}

ContentEncoding::Type ContentEncoding::dataToType(const QByteArray &text)
{
    const QByteArray trimmed = text.trimmed();
    // Tested first, so a text naming both, such as "deflate, gzip", counts as gzip.
    if (trimmed.contains("gzip"))
        return gzip;
    if (trimmed.contains("deflat"))
        return deflat;
    return unknown;
}

QByteArray ContentEncoding::toData(Type type)
{
    switch (type) {
    case gzip:
        return QByteArrayLiteral("gzip");
    case deflat:
        return QByteArrayLiteral("deflat");
    case unknown:
        break;
    }
    return QByteArray();
}

// "br, deflate, gzip" gives deflat and gzip. Repeated names stay repeated, and empty text gives an
// empty list.
QList<ContentEncoding::Type> AcceptEncoding::dataToTypes(const QByteArray &text)
{
    QList<ContentEncoding::Type> out;
    for (const QByteArray &part : text.split(',')) {
        const ContentEncoding::Type type = ContentEncoding::dataToType(part);
        if (type != ContentEncoding::unknown)
            out.append(type);
    }
    return out;
}

QPair<QString, QString> toBasicAuth(const QByteArray &header)
{
    static const QByteArray prefix = QByteArrayLiteral("Basic ");
    if (!header.startsWith(prefix))
        return {};
    const QString decoded = QString::fromUtf8(QByteArray::fromBase64(header.mid(prefix.size())));
    const qsizetype colon = decoded.indexOf(u':');
    // Text without a colon is all user name with an empty password. With one, "user:a:b" gives
    // "user" and "a:b", so a password may contain colons but a user name may not.
    if (colon < 0)
        return {decoded, QString()};
    return {decoded.left(colon), decoded.mid(colon + 1)};
}

QByteArray readRequestData(const HttpRequest &request, bool *tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    const QByteArray body = request.getBody();
    if (ContentEncoding::dataToType(request.getHeader("content-encoding")) != ContentEncoding::gzip)
        return body;
    QByteArray inflated;
    if (SimpleGzipCompressor::gzipDecompress(body, inflated))
        return inflated;
    // The codec stops at its limit with that much output; a corrupt stream stops short of it.
    if (inflated.size() >= SimpleGzipCompressor::DefaultMaxOutput) {
        // The flag is what tells this empty result from a request that had no body.
        if (tooLarge)
            *tooLarge = true;
        return QByteArray();
    }
    qDebug() << "readRequestData gzipDecompress failed";
    // The raw bytes go on to the caller; for a Start, the task parser then decides whether they
    // are a readable document.
    return body;
}

void setResponseStatus(HttpResponse &response, int code)
{
    response.setStatus(code, HttpCode::toAsciiString(code));
}

void writeResponse(HttpResponse &response, const QByteArray &data, ContentType::Type type,
                   const QList<ContentEncoding::Type> &acceptEncodings)
{
    // Starts as the plain data, which is what goes out when the caller does not accept gzip.
    QByteArray body = data;
    if (acceptEncodings.contains(ContentEncoding::gzip)) {
        // Compressing comes before the headers and body are set, so a failure leaves neither a
        // content encoding nor a partial body in the response.
        if (!SimpleGzipCompressor::gzipCompress(data, body)) {
            qDebug() << "readRequestData gzipCompress failed";
            setResponseStatus(response, HttpCode::Status_InternalServerError);
            return;
        }
        response.setHeader("content-encoding", ContentEncoding::toData(ContentEncoding::gzip));
    }
    response.setHeader("content-type", ContentType::toData(type));
    response.write(body);
}

} // namespace __RequestMapper

using namespace __RequestMapper;

namespace {

// Compares in time that depends only on the lengths, so the answer time tells a caller nothing
// about how much of a secret it guessed.
bool sameSecret(const QString &given, const QString &expected)
{
    const QByteArray a = given.toUtf8();
    const QByteArray b = expected.toUtf8();
    // The length is compared on its own because the loop pads the shorter text with zero bytes;
    // without this, "ab" would equal "ab" followed by a NUL.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const qsizetype length = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char x = i < a.size() ? a.at(i) : 0;
        const char y = i < b.size() ? b.at(i) : 0;
        // Differences are gathered instead of ending the loop: 'a' against 'b' sets the bits of 3,
        // and later equal bytes cannot clear them.
        difference |= static_cast<unsigned char>(x ^ y);
    }
    return difference == 0;
}

// One line per refusal: what was asked and why it was refused, never a header value.
void refuse(HttpResponse &response, const HttpRequest &request, int code, const char *why)
{
    // Sets the status and leaves the body alone. It does not end the request, so service must
    // return, or take no further branch, after calling it.
    setResponseStatus(response, code);
    qWarning().nospace() << "RequestMapper::service " << why << ": " << request.getMethod() << ' '
                         << request.getPath() << " -> " << code << ' ' << HttpCode::toAsciiString(code).constData();
}

} // namespace

// A null handler here makes _handler fall back to the program's instance.
RequestMapper::RequestMapper(QObject *parent)
    : RequestMapper(nullptr, parent)
{
}

RequestMapper::RequestMapper(CUpgradeHandler *handler, QObject *parent)
    : HttpRequestHandler(parent)
    , _data(std::make_unique<RequestMapperPriv>())
    , _fixedHandler(handler)
{
    // This is the one place that writes the map. Later requests only look paths up in it, which is
    // why they need no lock.
    for (const Route &route : Routes)
        _data->url_map.insert(QString::fromLatin1(route.path), route.url);
    qDebug() << "RequestMapper: created";
}

RequestMapper::~RequestMapper()
{
    qDebug() << "RequestMapper: deleted";
}

// Called in service after all checks have passed, so a refused request never causes the shared
// handler to be created.
CUpgradeHandler *RequestMapper::_handler() const
{
    return _fixedHandler ? _fixedHandler : CUpgradeHandler::getInstance();
}

void RequestMapper::service(HttpRequest &request, HttpResponse &response)
{
    const QString path = request.getPath();
    const HttpMethod::Method method = HttpMethod::dataToMethod(request.getMethod());
    const ContentType::Type contentType = ContentType::dataToType(request.getHeader("content-type"));
    const QList<ContentEncoding::Type> accepted = AcceptEncoding::dataToTypes(request.getHeader("accept-encoding"));
    const QPair<QString, QString> credentials = toBasicAuth(request.getHeader("authorization"));
    const QString token = QString::fromUtf8(request.getHeader("token"));
    const UrlMap url = _data->url_map.value(path, LocalUpgrade_v1_Unknown);

    // Read anew each time, so a changed setting takes effect without a restart.
    const LocalUpgradeAccess access = LocalUpgradeAccess::read();
    // Without a complete set nothing is let in, not even empty credentials.
    const bool complete = access.isComplete();
    // All three comparisons run before the test below, since a short-circuit would let the answer
    // time show which one failed. The shared log reason does not tell them apart either.
    const bool tokenOk = sameSecret(token, access.token);
    const bool userOk = sameSecret(credentials.first, access.user);
    const bool passwordOk = sameSecret(credentials.second, access.password);
    if (!complete || !tokenOk || !userOk || !passwordOk) {
        refuse(response, request, HttpCode::Status_Unauthorized, "token or credentials do not match");
        return;
    }

    // A method no operation has (TRACE, OPTIONS, ...) must not be taken for a GET.
    if (!HttpMethod::isKnown(request.getMethod())) {
        refuse(response, request, HttpCode::Status_MethodNotAllowed, "method not known");
        return;
    }
    // Looked up after the credentials, so a caller without them gets the same refusal for existing
    // and unknown paths.
    const Route *route = routeOf(url);
    if (!route) {
        refuse(response, request, HttpCode::Status_NotFound, "RESTful API not support");
        return;
    }
    if (method != route->method) {
        refuse(response, request, HttpCode::Status_InternalServerError, "method not allowed here");
        return;
    }
    // This holds for the GET operations as well: Status and TaskList must carry the form type
    // although they read no body, while Start needs XML.
    if (contentType != route->contentType) {
        refuse(response, request, HttpCode::Status_InternalServerError, "content type not accepted here");
        return;
    }

    CUpgradeHandler *handler = _handler();
    // Start and TaskList ignore these two. For the others an empty EntryID selects the whole task,
    // and an empty TaskID is refused by the handler.
    const QString taskId = request.getParameter(QStringLiteral("TaskID"));
    const QString entryId = request.getParameter(QStringLiteral("EntryID"));
    // A successful case sets no status, so the response keeps its initial 200 "OK"; Start, Stop
    // and Clear then answer without a body.
    switch (url) {
    // Blocks this listener thread until the task is on disk, the write fails or the handler's wait
    // of up to ten seconds runs out. "Taken but not stored" leaves the task queued in memory, so
    // it may still run.
    case LocalUpgrade_v1_Task_Start: {
        bool tooLarge = false;
        const QByteArray body = readRequestData(request, &tooLarge);
        // Must come before the empty test, because a body past the limit is returned empty as
        // well.
        if (tooLarge)
            refuse(response, request, HttpCode::Status_EntityTooLarge, "task body inflates past the limit");
        else if (body.isEmpty())
            refuse(response, request, HttpCode::Status_InternalServerError, "empty task body");
        else if (bool stored = false; !handler->clientSetLocalUpgradeTaskStart(body, &stored))
            refuse(response, request, HttpCode::Status_InternalServerError, "task not accepted");
        else if (!stored)
            refuse(response, request, HttpCode::Status_InternalServerError, "task taken but not stored");
        return;
    }
    case LocalUpgrade_v1_Task_Stop:
        // Success means the stop was taken, not that a running worker has ended; the handler
        // thread cancels it afterwards. Stopping an entry that is already finished also succeeds.
        if (!handler->clientSetLocalUpgradeTaskStop(taskId, entryId))
            refuse(response, request, HttpCode::Status_NotFound, "no such task or entry");
        return;
    case LocalUpgrade_v1_Task_Clear:
        // A task whose worker is still running is marked and removed once that worker has ended.
        // After removal, a repeated Clear finds nothing and is answered as not found.
        if (bool stored = false; !handler->clientSetLocalUpgradeTaskClear(taskId, entryId, &stored))
            refuse(response, request, HttpCode::Status_NotFound, "no such task or entry");
        else if (!stored)
            refuse(response, request, HttpCode::Status_InternalServerError, "clear taken but not stored");
        return;
    case LocalUpgrade_v1_Task_Status: {
        QByteArray xml;
        // Entries marked as cleared are left out, so a task with nothing else in it is reported as
        // not found even while its worker winds down.
        if (!handler->clientSetLocalUpgradeTaskGetStatus(taskId, entryId, xml))
            refuse(response, request, HttpCode::Status_NotFound, "no such task or entry");
        else
            writeResponse(response, xml, ContentType::e_Xml, accepted);
        return;
    }
    case LocalUpgrade_v1_Task_TaskList: {
        QByteArray xml;
        if (!handler->clientSetLocalUpgradeTaskGetTaskList(xml))
            refuse(response, request, HttpCode::Status_NotFound, "no tasks");
        else
            writeResponse(response, xml, ContentType::e_Xml, accepted);
        return;
    }
    // routeOf has already refused this value; the case keeps the switch complete over UrlMap.
    case LocalUpgrade_v1_Unknown:
        break;
    }
}
