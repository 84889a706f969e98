#pragma once

#include <QByteArray>

#include "legacy/operationresultbase.h"

// The reply vocabulary of the devices' upgrade service channel, which answers one request only:
// the reset of its upgrade database. The channel class derives from this one.
class ZeloUpgradeCommunicationCmd
{
public:
    class OperationResult final : public OperationResultBase<OperationResult>
    {
    public:
        using OperationResultBase::OperationResultBase;
    };

    // Only the option byte counts: 4 is the reset answered (valid 1), anything else names nothing.
    static OperationResult mapReplyToOptResult(int optionId, int subOperationId, int argument,
                                               const QByteArray &payload);

protected:
    ZeloUpgradeCommunicationCmd() = default;
    ~ZeloUpgradeCommunicationCmd() = default;
};
