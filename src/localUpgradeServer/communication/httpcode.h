#pragma once

#include <QByteArray>

// The statuses the task API answers with, and the reason text of each status line.
namespace HttpCode {

enum Status {
    Status_Ok = 200,
    Status_Unauthorized = 401,
    Status_Forbidden = 403,
    Status_NotFound = 404,
    Status_MethodNotAllowed = 405,
    Status_Conflict = 409,
    Status_EntityTooLarge = 413,
    Status_InternalServerError = 500,
    Status_NotImplemented = 501,
    Status_ServiceUnavailable = 503,
};

// Empty for 200, "Unknown Error" for a code outside the enumeration.
QByteArray toAsciiString(int code);

} // namespace HttpCode
