/*
 * Turns a status number into its reason text with one stateless switch. The connection gate calls
 * it when it refuses a request with a status, then logs the text and puts it in the response.
 */
#include "localUpgradeServer/communication/httpcode.h"

namespace HttpCode {

QByteArray toAsciiString(int code)
{
    switch (code) {
    case Status_Ok:
        return QByteArray();
    case Status_Unauthorized:
        return QByteArrayLiteral("Unauthorized");
    case Status_Forbidden:
        return QByteArrayLiteral("Forbidden");
    case Status_NotFound:
        return QByteArrayLiteral("Not Found");
    case Status_MethodNotAllowed:
        return QByteArrayLiteral("Method Not Allowed");
    case Status_Conflict:
        return QByteArrayLiteral("Conflict");
    case Status_EntityTooLarge:
        return QByteArrayLiteral("Entity Too Large");
    case Status_InternalServerError:
        return QByteArrayLiteral("Internal Server Error");
    case Status_NotImplemented:
        return QByteArrayLiteral("Not Implemented");
    case Status_ServiceUnavailable:
        return QByteArrayLiteral("Service Unavailable");
    // The parameter is a plain int, so numbers without an enumerator, such as 418, can arrive and
    // still get a text.
    default:
        return QByteArrayLiteral("Unknown Error");
    }
}

} // namespace HttpCode
