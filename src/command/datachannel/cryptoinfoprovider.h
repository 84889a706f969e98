#pragma once

#include "command/datachannel/dataexchangehandler.h"
#include "devopt/devicefeaturelist.h"

#include <QSharedPointer>
#include <QString>

// What the data channel needs to know of a device to decide on encrypted sessions. The device
// channel wrapper's control-info cache and feature-list provider answer it; until they exist,
// callers hand in any implementation.
class DataChannelDeviceFacts {
public:
    virtual ~DataChannelDeviceFacts() = default;
    virtual int deviceType() const = 0;
    virtual QString deviceVersion() const = 0;
    virtual int ctlFlags() const = 0;
    // The device's feature list; empty when none has been received.
    virtual DevDef::DEVICE_FEATURE_LIST featureList() const = 0;
};

// Sessions for data-exchange actions when the control flags have bit 2, else when the feature
// list or, without it, the firmware allows encrypted data exchange; for app-service actions the
// same with bit 4 and encrypted app services; always for signage; never for anything else.
class _CryptoInfoProvider final : public DataExchangeHandler::DataCryptoSessionInfoProvider {
public:
    static constexpr int DataExchangeCtlFlag = 2;
    static constexpr int AppssCtlFlag = 4;
    static constexpr int DataExchangeCapability = 676;
    static constexpr int AppssCapability = 677;

    _CryptoInfoProvider(const QString &keyText, QSharedPointer<const DataChannelDeviceFacts> facts)
        : DataCryptoSessionInfoProvider(keyText)
        , _info_cache(std::move(facts))
    {
    }

    bool isDataCryptoSessionAvailableForAction(int action) override;

private:
    bool allows(int ctlFlag, int capability) const;

    QSharedPointer<const DataChannelDeviceFacts> _info_cache;
};
