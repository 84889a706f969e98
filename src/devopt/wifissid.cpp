/*
 * Measures an SSID in UTF-8 bytes, not characters: eleven three-byte characters make 33 bytes and
 * exceed the limit of 30.
 */
#include "devopt/wifissid.h"

#include <QRegularExpression>

namespace DevDef {

bool isSsidTooLong(const QString &ssid)
{
    static const QRegularExpression outsideAscii(QStringLiteral("[^\\x00-\\x7F]"));
    const int limit = ssid.contains(outsideAscii) ? 30 : 32;
    return ssid.toUtf8().size() > limit;
}

} // namespace DevDef
