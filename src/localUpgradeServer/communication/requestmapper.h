#pragma once

#include "localUpgradeServer/communication/httprequesthandler.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class CUpgradeHandler;
class HttpRequest;
class HttpResponse;

namespace __RequestMapper {

enum UrlMap {
    LocalUpgrade_v1_Task_Start = 0,
    LocalUpgrade_v1_Task_Stop = 1,
    LocalUpgrade_v1_Task_Clear = 2,
    LocalUpgrade_v1_Task_Status = 3,
    LocalUpgrade_v1_Task_TaskList = 4,
    // Any path that is not one of the above.
    LocalUpgrade_v1_Unknown = 65535,
};

struct RequestMapperPriv
{
    // Exact paths: case matters, no trailing slash, no prefix.
    QHash<QString, UrlMap> url_map;
};

namespace HttpMethod {
enum Method {
    GET = 0,
    PUT = 1,
    POST = 2,
    DELETE = 3,
};
// Upper-cased and compared exactly; any other method counts as GET.
Method dataToMethod(const QByteArray &text);
// Whether text, upper-cased, is one of the four methods above.
bool isKnown(const QByteArray &text);
} // namespace HttpMethod

namespace ContentType {
enum Type {
    e_Invalid = -1,
    e_Json = 0,
    e_UrlEncodedFormUtf8 = 1,
    e_Multipart = 2,
    e_OctetStream = 3,
    e_Xml = 4,
};
// The type whose header text is the media type of text (before any ";" parameter, without
// regard to case or surrounding blanks), so a charset parameter may follow; e_Invalid otherwise.
Type dataToType(const QByteArray &text);
QByteArray toData(Type type);
} // namespace ContentType

namespace ContentEncoding {
enum Type {
    unknown = -1,
    gzip = 0,
    deflat = 1,
};
// gzip when the trimmed text contains "gzip", else deflat when it contains "deflat" (so
// "deflate" counts).
Type dataToType(const QByteArray &text);
QByteArray toData(Type type);
} // namespace ContentEncoding

namespace AcceptEncoding {
// The known encodings of a comma-separated list, in its order.
QList<ContentEncoding::Type> dataToTypes(const QByteArray &text);
} // namespace AcceptEncoding

// (user name, password) of a "Basic " authorization header, split at the first colon; an empty
// pair for any other header.
QPair<QString, QString> toBasicAuth(const QByteArray &header);

// The request body, gzip-inflated when its content encoding says gzip. A body that does not
// inflate is taken as it came; one that would inflate past the codec's limit gives an empty body
// and sets tooLarge.
QByteArray readRequestData(const HttpRequest &request, bool *tooLarge = nullptr);

// The code with its reason text; the body stays empty.
void setResponseStatus(HttpResponse &response, int code);

// data as the complete body with its content type, gzip-compressed when the caller accepts gzip;
// 500 without a body when compressing fails.
void writeResponse(HttpResponse &response, const QByteArray &data, ContentType::Type type,
                   const QList<ContentEncoding::Type> &acceptEncodings);

} // namespace __RequestMapper

// The task API: checks the caller's token and Basic credentials (from the access settings, read
// anew for every request) before anything else, maps the path to one of five task operations,
// checks method and content type, and answers from the upgrade task handler. Refusals carry the
// status and its reason text and leave one log line without any secret. Stateless after
// construction, so the listener may call it from several threads at once.
class RequestMapper final : public HttpRequestHandler
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestMapper)

public:
    // Serves the program's task handler, which the first request creates if start-up has not.
    explicit RequestMapper(QObject *parent = nullptr);
    // Serves handler (not owned; it must outlive the router).
    explicit RequestMapper(CUpgradeHandler *handler, QObject *parent = nullptr);
    ~RequestMapper() override;

    void service(HttpRequest &request, HttpResponse &response) override;

private:
    CUpgradeHandler *_handler() const;

    std::unique_ptr<__RequestMapper::RequestMapperPriv> _data;
    CUpgradeHandler *const _fixedHandler = nullptr;
};
