/*
 * Runs one query at a time and turns its answer into reports. startOperation filters and validates
 * an operation, then starts the sender, whose installed body picks the request. The answer comes
 * back through onReply, which reports the payload and, for the bulk query, splits it into items.
 */
#include "command/legacy/queryhandler.h"

#include "command/legacy/legacycmdlog.h"
#include "devopt/operation.h"
#include "legacy/communicationcmd.h"

namespace {

constexpr int AllDataOption = 1;
constexpr int SettingsPasswordOption = 51;
constexpr int QdvEditionOption = 54;
constexpr int DeviceNameOption = 58;
constexpr int DeviceIdOption = 64;
// Bytes before an item's data. The item's first byte is its length, which counts this header too,
// and the second is its option.
constexpr int ItemHeader = 4;

} // namespace

QueryHandler::QueryHandler(const QSharedPointer<Comm> &channel, int flags)
    : AutoCmdHandler(channel, flags)
{
    installBody(QSharedPointer<__LegacyCmdHandler::_QueryCmdLet>::create(channel));
}

QueryHandler::~QueryHandler() = default;

void QueryHandler::startOperation(const Operation &operation)
{
    if (operation.accessKind() == Operation::wr || operation.optionId() == -1)
        return;
    const int cmd = operation.optionId();
    const int subopt = operation.subOperationId() == -1 ? 0 : operation.subOperationId();
    if (!validate(cmd, subopt))
        return;
    startSender(cmd, subopt);
}

bool QueryHandler::validate(int cmd, int subopt)
{
    // The refusal carries the refused pair, not _cmd and _sub, which belong to the run in
    // progress.
    if (isBusy()) {
        report(cmd, subopt, QString(), true, 4);
        return false;
    }
    // With no delegate to ask, the query is dropped without a report.
    if (hasNoDelegate())
        return false;
    if (!delegate()->validate(true, false, cmd, subopt).accepted) {
        report(cmd, subopt, QString(), true, 4);
        return false;
    }
    return true;
}

void QueryHandler::reportStatus(int status)
{
    report(_cmd, _sub, QString(), status == 0, status);
}

void QueryHandler::onReply(int opt, int subopt, int arg, const QByteArray &payload)
{
    const auto result = CommunicationCmd::mapReplyToOptResult(opt, subopt, arg, payload);
    if (result.accessKind() != Operation::rd) {
        qCDebug(lcLegacyCmd) << "QueryHandler::reply, not a query reply, ignore" << opt << subopt << arg << _cmd
                             << _sub;
        return;
    }
    // Either device-id sub-operation answers a device-id query, so the answer's own is reported.
    if (result.optionId() == DeviceIdOption)
        report(result.optionId(), result.subOperationId(), QString(), false, 2, &payload);
    else
        report(_cmd, _sub, QString(), false, 2, &payload);
    // Comes after the report of the whole payload, so a receiver sees the full block before its
    // items.
    if (result.optionId() == AllDataOption)
        reportAllDataItems(payload);
}

void QueryHandler::reportAllDataItems(const QByteArray &payload)
{
    qsizetype offset = 0;
    while (offset < payload.size()) {
        if (payload.size() - offset < ItemHeader)
            break;
        // Read as a signed byte, so 0x80 and above turn negative and end the walk below, as does
        // an item running past the payload. An accepted length is at least 4, so the offset moves
        // forward each time.
        const int length = qint8(payload.at(offset));
        if (length < ItemHeader || offset + length > payload.size())
            break;
        const int option = qint8(payload.at(offset + 1));
        // Longer items keep their data after the header: 06 0A 00 00 01 02 reports option 10 with
        // 01 02. A four-byte item has its value inside the header, at byte 3, or at byte 2 for
        // option 54; for option 51 the data stays empty.
        QByteArray data;
        if (length != ItemHeader)
            data = payload.mid(offset + ItemHeader, length - ItemHeader);
        else if (option == QdvEditionOption)
            data = payload.mid(offset + 2, 1);
        else if (option != SettingsPasswordOption)
            data = payload.mid(offset + 3, 1);
        // A device-name item gets no report of its own, but its length is still stepped over.
        if (option != DeviceNameOption)
            report(option, 0, QString(), false, 2, &data);
        offset += length;
    }
}
