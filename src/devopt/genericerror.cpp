/*
 * Builds and parses the marker text that carries a device error number.
 */
#include "devopt/genericerror.h"

namespace DevDef {
namespace {
const QLatin1String kMarker("[__GERR__]");
constexpr int kNoCode = 19;
} // namespace

bool isGenericError(const QString &text)
{
    return text.startsWith(kMarker, Qt::CaseSensitive);
}

int parseGenericErrorCode(const QString &text)
{
    if (!isGenericError(text))
        return kNoCode;
    bool ok = false;
    // "[__GERR__]42" gives 42; a bare marker fails the conversion and gives 19, which a genuine
    // code 19 also yields.
    const int code = QStringView(text).mid(kMarker.size()).toInt(&ok, 10);
    return ok ? code : kNoCode;
}

QString formatGenericError(int code)
{
    return QStringLiteral("[__GERR__]%1").arg(code);
}

} // namespace DevDef
