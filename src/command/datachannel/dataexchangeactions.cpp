/*
 * Keeps the fixed table that gives an action number its ids, message family, reply group and read
 * flag. actionDef looks a row up and isDataAction derives its answer from the row's reply group.
 * The position in the table is the key, so the rows must stay in the order of the action numbers:
 * a row put in the middle would renumber every action after it.
 */
#include "command/datachannel/dataexchangeactions.h"

#include <array>

namespace __DataExchangeHandler {

namespace {

using F = Family;
using G = ReplyGroup;

// Action n is row n - 1.
constexpr std::array<ActionDef, 27> Actions { {
    { 79, 0, F::DataExchange, G::Result, true },           // 1 e_ActionZeloPasswordResetSet
    { 80, 0, F::DataExchange, G::Result, false },          // 2 e_ActionZeloConfigurationSet
    { 80, 4, F::DataExchange, G::SubResult, false },       // 3 e_ActionHomeScreenConfigUpload
    { 80, 3, F::DataExchange, G::DataByte6Is3, true },     // 4 e_ActionHomeScreenConfigRetrieve
    { 103, 100, F::DataExchange, G::Result, false },       // 5 e_ActionModeratorCredentialUpload
    { 103, 101, F::DataExchange, G::DataZeroBytes, false }, // 6 e_ActionModeratorCredentialRetrieve
    { 103, 102, F::DataExchange, G::Result, false },       // 7 e_ActionRfidLoginListUpload
    { 103, 103, F::DataExchange, G::DataZeroBytes, true },  // 8 e_ActionRfidLoginListRetrieve
    { 76, 100, F::DataExchange, G::Result, false },        // 9 e_ActionRoutingTableUpload
    { 76, 101, F::DataExchange, G::DataZeroBytes, false },  // 10 e_ActionRoutingTableRetrieve
    { 76, 102, F::DataExchange, G::DataZeroBytes, true },   // 11 e_ActionRoutingTableStatusRetrieve
    { 74, 2, F::DataExchange, G::DataSubMatched, false },   // 12 e_ActionTimeZoneListRetrieve
    { 87, 0, F::DataExchange, G::DataSubMatched, false },   // 13 e_ActionZpAlertMsgRetrieve
    { 87, 1, F::DataExchange, G::AlertResult, false },      // 14 e_ActionZpAlertMsgUpload
    { 50, 5, F::DataExchange, G::DataSubMatched, true },    // 15 e_ActionNetworkInfoRetrieve
    { 105, 0, F::DataExchange, G::DataSubMatched, true },   // 16 e_ActionFeatureListRetrieve
    { 102, 10, F::DataExchange, G::DataSubMatched, true },  // 17 e_ActionAppStatusRetrieve
    { 102, 11, F::DataExchange, G::DataSubMatched, false }, // 18 e_ActionAppStatusUpload
    { 256, 1, F::AppService, G::AppService, false },        // 19 e_ActionGroupMemberListUpload
    { 256, 2, F::AppService, G::AppService, true },         // 20 e_ActionGroupMemberListRetrieve
    { 256, 3, F::AppService, G::AppService, false },        // 21 e_ActionGroupMemberListDelete
    { 257, 1, F::AppService, G::AppService, false },        // 22 e_ActionGroupBroadcastingStart
    { 257, 2, F::AppService, G::AppService, false },        // 23 e_ActionGroupBroadcastingStop
    { 258, 1, F::AppService, G::AppService, false },        // 24 e_ActionZpLiveAppStateRetrieve
    { 400, 0, F::Signage, G::Signage, true },               // 25 e_ActionDsPlaylistRetrieve
    { 401, 0, F::Signage, G::Signage, true },               // 26 e_ActionDsAutoPlaySettingRetrieve
    { 401, 1, F::Signage, G::Signage, false },              // 27 e_ActionDsAutoPlaySettingUpload
} };

} // namespace

// Returns a copy, so callers can keep it and the table stays constant.
ActionDef actionDef(int action)
{
    // Numbers start at 1. With 27 rows, 0 and 28 both get the default definition, with ids -1 and
    // group None, instead of reading outside the array.
    if (action < 1 || action > int(Actions.size()))
        return ActionDef();
    // Action 4 reads index 3, which gives the ids 80 and 3.
    return Actions[size_t(action - 1)];
}

// Action 6 (DataZeroBytes) is a data action, action 5 (Result) is not, and an unknown number has
// group None and so is not one either. App-service and signage actions also yield false; their
// readers in DataExchangeHandler pass payloads on by themselves.
bool isDataAction(int action)
{
    const ReplyGroup group = actionDef(action).group;
    return group == G::DataByte6Is3 || group == G::DataZeroBytes || group == G::DataSubMatched;
}

} // namespace __DataExchangeHandler
