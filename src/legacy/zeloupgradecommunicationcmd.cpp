/*
 * Translates a reply's option byte into an operation result: option 4 gives the reset-database
 * option with false and valid 1, while another value gives a default-constructed result.
 */
#include "legacy/zeloupgradecommunicationcmd.h"

#include "devopt/optioncatalogue.h"

ZeloUpgradeCommunicationCmd::OperationResult ZeloUpgradeCommunicationCmd::mapReplyToOptResult(int optionId, int,
                                                                                                int,
                                                                                                const QByteArray &)
{
    constexpr int ResetDatabaseReply = 4;
    if (optionId != ResetDatabaseReply)
        return OperationResult();
    return OperationResult(DevOptDef::ZELO_UPGRADE_RESET_DB_OPT::SET_OPT(false), 1);
}
