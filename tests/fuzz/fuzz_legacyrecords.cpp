// The legacy protocol's structured reply payloads: the eleven record decoders, their registry,
// the sleep-clock list and the content progress text. Every decoder sees the same payload.

#include "fuzzsupport.h"

#include "legacy/legacyreplyregistry.h"
#include "legacy/myreplyrecords.h"
#include "legacy/sleepclockitem.h"
#include "legacy/slideshowprogressdata.h"

#include <memory>

using namespace CommunicationCmd;

namespace {

// A refused payload still yields a record, so callers judge the result by isValid() and its
// fields.
template<typename Record>
Record decoded(const QByteArray &payload)
{
    Record record;
    record.parse(payload);
    return record;
}

// What the request builders send must be what the decoders accept, and the other way round.
void writersReadBack(const QByteArray &payload)
{
    // Comparing with the whole payload is stricter than reading back: a decoder that accepted
    // extra or altered bytes would fail here, as would the audio one below.
    const auto schedule = decoded<MY_RESET_DEVICE_SCHEDULE_DATA>(payload);
    if (schedule.isValid())
        FUZZ_CHECK(schedule.toByteArray() == payload);

    const auto audio = decoded<MY_AUDIO_SETTING_OUTPUT_DATA>(payload);
    if (audio.isValid())
        FUZZ_CHECK(audio.toByteArray() == payload);

    const auto id = decoded<MY_DEVICE_ID_ADVANCED_DATA>(payload);
    if (id.isValid()) {
        FUZZ_CHECK(!id.id.isEmpty() && !id.id.contains(','));
        // Here the bytes may differ from the payload; only the id and its kind must survive
        // writing and a second decode.
        const auto again = decoded<MY_DEVICE_ID_ADVANCED_DATA>(id.toByteArray());
        FUZZ_CHECK(again.isValid() && again.id == id.id && again.idKind == id.idKind);
    }
}

void otherRecords(const QByteArray &payload)
{
    const auto all = decoded<MY_ALL_DATA_DATA>(payload);
    FUZZ_CHECK(all.isValid() == !payload.isEmpty());
    (void)decoded<MY_NETWORK_INTERFACE_DATA>(payload);
    const auto network1 = decoded<MY_NETWORK_INTERFACE_1_DATA>(payload);
    FUZZ_CHECK(network1.isValid() == (payload.size() >= 2));
    // No payload may make this record valid through parse(); progress() below covers the text
    // reader.
    FUZZ_CHECK(!decoded<MY_SLIDESHOW_PROGRESS_DATA>(payload).isValid());
    const auto formats = decoded<MY_DISPLAY_SETTING_SUPPORTED_LIST_DATA>(payload);
    // A refused list must not leave half-read entries or a current index behind.
    if (!formats.isValid())
        FUZZ_CHECK(formats.entries.isEmpty() && formats.current == -1);
    const auto sleep = decoded<MY_DEVICE_SLEEP_TIMER_DATA>(payload);
    // Checked without asking isValid(), so the limit must hold for refused payloads too.
    FUZZ_CHECK(sleep.sleepClocks.size() <= MaxSleepClocks);
    (void)decoded<MY_DISPLAY_SETTING_2_BLUE_LIGHT_FILTER_DATA>(payload);
    (void)decoded<MY_DISPLAY_SETTING_2_DEVICE_SCREEN_LOCK_STATE_DATA>(payload);
}

// Through the registry, into records of the catalogue's own classes as callers hand them in.
void registry(const QByteArray &payload)
{
    // The two arguments of find(); a pair the registry cannot resolve fails the check on its
    // factory below.
    static const int pairs[][2] = {{1, 0},  {50, 0}, {70, 0}, {63, 0}, {52, 2}, {66, 0},
                                   {62, 2}, {64, 1}, {67, 0}, {67, 4}, {68, 0}};
    const auto map = replyFactoryRegistry();
    for (const auto &pair : pairs) {
        const ReplyFactory factory = map->find(pair[0], pair[1]);
        FUZZ_CHECK(factory.create && factory.parse);
        // parse() gets only a base pointer, so the target has to come from the same factory's
        // create().
        const std::unique_ptr<DevOptDef::REPLY_DATA> target(factory.create());
        // Must be true for any payload, even an empty one, so malformed content cannot be detected
        // from this result.
        FUZZ_CHECK(factory.parse(payload, target.get()));
    }
}

void clockList(const QByteArray &payload)
{
    bool ok = false;
    const QList<SleepClockItem> clocks = parseSleepClockList(payload, &ok);
    if (!ok) {
        FUZZ_CHECK(clocks.isEmpty());
        return;
    }
    FUZZ_CHECK(clocks.size() <= MaxSleepClocks);
    // at(0) needs a non-empty payload, so the parser must not report ok for an empty one. The byte
    // is read as signed: 200 becomes -56 and skips the repacking check, as 0 does.
    const int count = static_cast<signed char>(payload.at(0));
    if (count > 0 && count % SleepClockItem::WireSize == 0) {
        bool packed = false;
        // The left side of && runs first, so packed is set before it is read.
        FUZZ_CHECK(packSleepClockList(clocks, &packed) == payload && packed);
    }
}

void progress(const QByteArray &payload)
{
    SLIDESHOW_PROGRESS_DATA record;
    bool ok = false;
    parseSlideshowProgress(QString::fromUtf8(payload), record, &ok);
    if (!ok)
        FUZZ_CHECK(record.itemIndex == -1 && record.itemCount == 0 && record.itemName.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload = FuzzSupport::bytes(data, size);
    writersReadBack(payload);
    otherRecords(payload);
    registry(payload);
    clockList(payload);
    progress(payload);
    return 0;
}
