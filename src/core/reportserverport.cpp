/*
 * Turns the stored port text into a usable number, so that callers get a port within the range
 * whatever the file holds.
 */
#include "core/reportserverport.h"

#include "core/mysetting.h"

#include <QDebug>

namespace ReportServerPort {

quint16 fromText(const QString &text)
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok) {
        qWarning().noquote() << QStringLiteral("REPORT_SERVER_PORT \"%1\" is no port number, using %2").arg(text).arg(Default);
        return Default;
    }
    // Clamped before narrowing: 80 becomes 1025 and 70000 becomes 65535, where a bare cast would
    // wrap 70000 to 4464.
    const quint16 port = quint16(qBound<qlonglong>(Minimum, number, Maximum));
    if (port != number)
        qWarning().noquote() << QStringLiteral("REPORT_SERVER_PORT %1 is outside %2-%3, using %4")
                                    .arg(number).arg(Minimum).arg(Maximum).arg(port);
    return port;
}

quint16 setting()
{
    return fromText(MySetting::getInstance()->get(MySetting::keyText(MySetting::REPORT_SERVER_PORT),
        QString::number(Default)));
}

} // namespace ReportServerPort
