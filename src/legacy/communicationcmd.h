#pragma once

#include <QByteArray>

#include "legacy/operationresultbase.h"

namespace DevOptDef {
class REPLY_DATA;
}

// Turning the items of the legacy command channel's replies into what they answer. Replies carry
// no request number, so a waiting command recognises its answer only by the operation the item
// names. Pure functions over read-only tables: any thread may call them.
namespace CommunicationCmd {

class OperationResult final : public OperationResultBase<OperationResult>
{
public:
    using OperationResultBase::OperationResultBase;
};

// The operation a reply item (option, sub-operation and argument as signed bytes widened, and its
// payload) answers, by the reply vocabulary of the protocol; the result that names nothing for
// anything it does not know. With replyData not null, a query answer with a non-empty payload
// also gets its decoded record stored there (the caller owns it); otherwise *replyData is left as
// it was, so set it to null first.
OperationResult mapReplyToOptResult(int optionId, int subOperationId, int argument, const QByteArray &payload,
                                    DevOptDef::REPLY_DATA **replyData = nullptr);

// Decodes a payload into a record the caller owns: through the legacy decoder registered for the
// pair, or else through the record's own parse. True when the target now holds a valid decode;
// false for a null target.
bool parseReply(int optionId, int subOperationId, const QByteArray &payload, DevOptDef::REPLY_DATA *target);

} // namespace CommunicationCmd
