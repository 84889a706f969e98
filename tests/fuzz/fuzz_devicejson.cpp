// The JSON documents inside device replies: the feature list and the app-store status list. A
// rejected reply must leave what the program already holds untouched.

#include "fuzzsupport.h"

#include "devopt/devicefeaturelist.h"
#include "devopt/devicejsondata.h"

namespace {

void featureList(const QByteArray &payload)
{
    const QVariantMap before{{QStringLiteral("kept"), true}};
    QVariantMap map = before;
    if (!DevDef::fromDeviceFeatureListData(payload, map)) {
        FUZZ_CHECK(map == before);
        return;
    }
    DevDef::DEVICE_FEATURE_LIST list;
    FUZZ_CHECK(DevDef::fromDeviceFeatureListData(payload, list));
    FUZZ_CHECK(list.map() == map);
    list.addImpliedFeatures();
    for (int index = 0; index < DevDef::FEATURE_INDEX_COUNT; ++index) {
        (void)list.hasFeature(index);
        (void)list.isFeatureSupported(index);
        (void)list.isFeatureSupportedOrUnnamed(index);
    }
}

void appStatus(const QByteArray &payload)
{
    DevDef::APP_STATUS_INFO sentinel;
    sentinel.packageName = QStringLiteral("kept");
    const QList<DevDef::APP_STATUS_INFO> before{sentinel};
    QList<DevDef::APP_STATUS_INFO> apps = before;
    const bool kept = DevDef::fromDeviceAppStatusJsonData(payload, apps);
    if (apps == before)
        return;
    FUZZ_CHECK(kept == !apps.isEmpty());
    for (const DevDef::APP_STATUS_INFO &app : std::as_const(apps))
        FUZZ_CHECK(!app.packageName.isEmpty());
    if (apps.isEmpty())
        return;
    // The list the program sends back must read as the list it was made from.
    QList<DevDef::APP_STATUS_INFO> again;
    FUZZ_CHECK(DevDef::fromDeviceAppStatusJsonData(DevDef::toDeviceAppStatusJsonData(apps), again));
    FUZZ_CHECK(again == apps);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray payload = FuzzSupport::bytes(data, size);
    featureList(payload);
    appStatus(payload);
    return 0;
}
