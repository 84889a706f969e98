/*
 * Decides per action whether an encrypted session may be used, by mapping the action's family to a
 * control flag and a capability, with the flag asked before the feature list. Without device facts
 * only signage actions get a session.
 */
#include "command/datachannel/cryptoinfoprovider.h"

#include "command/datachannel/dataexchangeactions.h"
#include "command/datachannel/datachannellog.h"

bool _CryptoInfoProvider::allows(int ctlFlag, int capability) const
{
    if (!_info_cache)
        return false;
    if (_info_cache->ctlFlags() & ctlFlag)
        return true;
    return DevOptDef::isCapabilitySupported(
        _info_cache->featureList(), _info_cache->deviceType(), _info_cache->deviceVersion(), capability);
}

bool _CryptoInfoProvider::isDataCryptoSessionAvailableForAction(int action)
{
    qCDebug(lcDataChannel) << "isDataCryptoSessionAvailableForAction" << action;
    // Needed before the lookup: an unknown number gets a default definition whose family is
    // DataExchange.
    if (action < 1 || action > DataExchangeHandler::e_ActionDsAutoPlaySettingUpload)
        return false;
    switch (__DataExchangeHandler::actionDef(action).family) {
    case __DataExchangeHandler::Family::DataExchange:
        return allows(DataExchangeCtlFlag, DataExchangeCapability);
    case __DataExchangeHandler::Family::AppService:
        return allows(AppssCtlFlag, AppssCapability);
    case __DataExchangeHandler::Family::Signage:
        return true;
    }
    return false;
}
