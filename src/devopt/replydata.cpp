/*
 * Supplies the base record's defaults, which decode and copy nothing, and the two payload readers
 * that the single-value record templates build on.
 */
#include "devopt/replydata.h"

namespace DevOptDef {

REPLY_DATA::~REPLY_DATA() = default;

void REPLY_DATA::parse(const QByteArray &) {}

bool REPLY_DATA::copyTo(REPLY_DATA *) const
{
    return false;
}

bool REPLY_DATA::isValid() const
{
    return valid;
}

QString replyText(const QByteArray &payload)
{
    const qsizetype zero = payload.indexOf('\0');
    return QString::fromUtf8(zero >= 0 ? payload.first(zero) : payload);
}

int firstReplyByte(const QByteArray &payload)
{
    // A byte of 0xFF gives -1, not 255.
    return payload.isEmpty() ? 0 : static_cast<qint8>(payload.at(0));
}

} // namespace DevOptDef
