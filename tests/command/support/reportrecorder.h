#pragma once

#include "command/interface/interactivecmdhandler.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One report as a handler delivered it.
struct RecordedReport
{
    QString message;
    bool error = false;
    int status = -1;
    int cmd = -1;
    int subopt = -1;
    bool hasData = false;
    QByteArray data;

    // "cmd.subopt status error data" for readable comparisons.
    QString brief() const;
};

// Collects the reports of a handler's reply callback.
struct ReportRecorder
{
    QList<RecordedReport> reports;

    InteractiveCmdHandler::ReplyCallback callback() { return {&ReportRecorder::onReport, this}; }
    // Registers the callback for every code.
    void attach(InteractiveCmdHandler &handler) { handler.setReplyCallback(callback(), -1, nullptr); }
    QStringList briefs() const;

    static void onReport(void *context, const QString &message, bool error, int status, int cmd, int subopt,
                         const QByteArray *data);
};
