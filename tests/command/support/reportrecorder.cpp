/*
 * Stores the reports that arrive through the reply callback and turns them into short text lines
 * that a test can compare.
 */
#include "support/reportrecorder.h"

QString RecordedReport::brief() const
{
    // A report (63, 1) with status 2, no error and no data reads "63.1 2 ok -".
    return QStringLiteral("%1.%2 %3 %4 %5")
        .arg(cmd)
        .arg(subopt)
        .arg(status)
        .arg(error ? QStringLiteral("error") : QStringLiteral("ok"))
        .arg(hasData ? QString::fromLatin1(data.toHex()) : QStringLiteral("-"));
}

QStringList ReportRecorder::briefs() const
{
    QStringList out;
    for (const RecordedReport &report : reports)
        out.append(report.brief());
    return out;
}

void ReportRecorder::onReport(void *context, const QString &message, bool error, int status, int cmd, int subopt,
                              const QByteArray *data)
{
    // Copies the bytes; hasData keeps a null pointer apart from an empty array.
    static_cast<ReportRecorder *>(context)->reports.append(
        {message, error, status, cmd, subopt, data != nullptr, data ? *data : QByteArray()});
}
