// The mapping of legacy reply items to the operations they answer, with the records it makes,
// and the reply decoder callers use. Input: the item's option byte, sub-operation byte and
// argument byte, then its payload, as the command channel hands items on.

#include "fuzzsupport.h"

#include "devopt/replyfactoryregistry.h"
#include "legacy/communicationcmd.h"
#include "legacy/legacyreplyregistry.h"
#include "legacy/zeloupgradecommunicationcmd.h"

#include <memory>

namespace {

void checkRecord(const CommunicationCmd::OperationResult &result, const QByteArray &payload,
                 const DevOptDef::REPLY_DATA &data)
{
    // Only an answered query with a payload carries a record.
    FUZZ_CHECK(!payload.isEmpty() && result.accessKind() == Operation::rd && result.valid == 1);
    const int option = result.optionId();
    const int sub = result.subOperationId();

    // The record is of the class the legacy decoders fill for that operation...
    const ReplyFactory legacy = CommunicationCmd::replyFactoryRegistry()->find(option, sub);
    if (legacy.parse) {
        const std::unique_ptr<DevOptDef::REPLY_DATA> copy(legacy.create());
        FUZZ_CHECK(data.copyTo(copy.get()));
    }
    // ...and of the class the catalogue says answers it. The presentation agreement query is
    // the one known difference: the mapping gives every presentation query the setting's record.
    const bool presentationAgreement = option == 91 && sub == 2;
    const std::unique_ptr<DevOptDef::REPLY_DATA> catalogue(DevOptDef::createReplyData(option, sub));
    if (catalogue && !presentationAgreement)
        FUZZ_CHECK(data.copyTo(catalogue.get()));
}

void mainChannel(int option, int sub, int argument, const QByteArray &payload)
{
    DevOptDef::REPLY_DATA *raw = nullptr;
    const CommunicationCmd::OperationResult result =
        CommunicationCmd::mapReplyToOptResult(option, sub, argument, payload, &raw);
    const std::unique_ptr<DevOptDef::REPLY_DATA> data(raw);

    FUZZ_CHECK(result.optionId() == -1 || result.optionId() == option);
    if (result.optionId() == -1)
        FUZZ_CHECK(result.subOperationId() == -1 && result.keyword().isEmpty() && result.accessKind() == 0);
    else
        FUZZ_CHECK(result.matchesReply(result.optionId(), result.subOperationId()));
    FUZZ_CHECK(result.sameResult(result) == (Operation::opcode(result) != -1));

    // Without a place for the record the result is the same.
    const CommunicationCmd::OperationResult plain = CommunicationCmd::mapReplyToOptResult(option, sub, argument, payload);
    FUZZ_CHECK(plain.optionId() == result.optionId() && plain.subOperationId() == result.subOperationId()
               && plain.valid == result.valid && plain.keyword() == result.keyword());

    if (data) {
        checkRecord(result, payload, *data);
        (void)data->isValid();
    }
}

void decoder(int option, int sub, const QByteArray &payload)
{
    const std::unique_ptr<DevOptDef::REPLY_DATA> target(DevOptDef::createReplyData(option, sub));
    if (target && CommunicationCmd::parseReply(option, sub, payload, target.get()))
        FUZZ_CHECK(target->isValid());
    FUZZ_CHECK(!CommunicationCmd::parseReply(option, sub, payload, nullptr));
}

void upgradeChannel(int option, int sub, int argument, const QByteArray &payload)
{
    const auto result = ZeloUpgradeCommunicationCmd::mapReplyToOptResult(option, sub, argument, payload);
    FUZZ_CHECK((result.optionId() == 454) == (option == 4));
    FUZZ_CHECK(result.valid == (option == 4 ? 1 : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int option = data[0];
    const int sub = static_cast<int8_t>(data[1]);
    const int argument = static_cast<int8_t>(data[2]);
    const QByteArray payload = FuzzSupport::bytes(data + 3, size - 3);
    mainChannel(option, sub, argument, payload);
    decoder(option, sub, payload);
    upgradeChannel(option, sub, argument, payload);
    return 0;
}
