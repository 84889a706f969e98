#pragma once

#include <QString>

// Device-side error numbers travel to callers inside report texts as "[__GERR__]" followed by the
// number in decimal; these build and decode that marker.
namespace DevDef {

bool isGenericError(const QString &text);
// The number after the marker; 19 when the text has no marker or the rest is not exactly a
// decimal integer.
int parseGenericErrorCode(const QString &text);
QString formatGenericError(int code);

} // namespace DevDef
