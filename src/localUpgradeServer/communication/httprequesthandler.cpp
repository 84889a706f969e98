/*
 * Answers a request with the not-implemented status and logs its method and path as a warning.
 */
#include "localUpgradeServer/communication/httprequesthandler.h"

#include "localUpgradeServer/communication/httpcode.h"
#include "localUpgradeServer/communication/httprequest.h"
#include "localUpgradeServer/communication/httpresponse.h"

#include <QDebug>

HttpRequestHandler::HttpRequestHandler(QObject *parent)
    : QObject(parent)
{
}

HttpRequestHandler::~HttpRequestHandler() = default;

// The listener calls this on its pool threads, possibly several at once, so shared state would
// need locking.
void HttpRequestHandler::service(HttpRequest &request, HttpResponse &response)
{
    qWarning() << "HttpRequestHandler::service no handler for" << request.getMethod() << request.getPath();
    response.setStatus(HttpCode::Status_NotImplemented, HttpCode::toAsciiString(HttpCode::Status_NotImplemented));
}
