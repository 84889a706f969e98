/*
 * Keeps one shared map from an option and sub-operation pair to the factory for its decoding
 * record, and fills it with the legacy entries during static initialisation. Registration fetches
 * the map through the same accessor as the readers, so both work on one object.
 */
#include "legacy/legacyreplyregistry.h"

#include "devopt/operation.h"
#include "legacy/myreplyrecords.h"

namespace CommunicationCmd {

QSharedPointer<ReplyFactoryMap> replyFactoryRegistry()
{
    // Built on the first call, so the initialiser below, or one in another source file, finds the
    // map ready whatever order static initialisation takes.
    static const QSharedPointer<ReplyFactoryMap> registry = QSharedPointer<ReplyFactoryMap>::create();
    return registry;
}

bool registerReplyFactory(int optionId, int subOperationId, const ReplyFactory &factory)
{
    if (Operation::opcode(optionId, subOperationId) == -1)
        return false;
    replyFactoryRegistry()->insert(optionId, subOperationId, factory);
    return true;
}

namespace {

using DevOptDef::replyFactoryOf;

// In the same file as replyFactoryRegistry, so whoever uses the registry links these in too.
[[maybe_unused]] const bool registered = [] {
    // The results are not looked at, so each pair listed here must have an opcode; a refused one
    // would be absent without notice.
    registerReplyFactory(1, 0, replyFactoryOf<MY_ALL_DATA_DATA>());
    registerReplyFactory(50, 0, replyFactoryOf<MY_NETWORK_INTERFACE_DATA>());
    registerReplyFactory(70, 0, replyFactoryOf<MY_NETWORK_INTERFACE_1_DATA>());
    registerReplyFactory(63, 0, replyFactoryOf<MY_SLIDESHOW_PROGRESS_DATA>());
    registerReplyFactory(52, 2, replyFactoryOf<MY_DISPLAY_SETTING_SUPPORTED_LIST_DATA>());
    registerReplyFactory(66, 0, replyFactoryOf<MY_DEVICE_SLEEP_TIMER_DATA>());
    registerReplyFactory(62, 2, replyFactoryOf<MY_RESET_DEVICE_SCHEDULE_DATA>());
    registerReplyFactory(64, 1, replyFactoryOf<MY_DEVICE_ID_ADVANCED_DATA>());
    registerReplyFactory(67, 0, replyFactoryOf<MY_DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA>());
    registerReplyFactory(67, 4, replyFactoryOf<MY_DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA>());
    registerReplyFactory(68, 0, replyFactoryOf<MY_AUDIO_SETTING_OUTPUT_DATA>());
    return true;
}();

} // namespace
} // namespace CommunicationCmd
