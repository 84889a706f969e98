#pragma once

#include <QString>

namespace __DataExchangeHandler {

// Which message family carries an action, and so which port, frame, session layout and reply
// reader it uses.
enum class Family { DataExchange, AppService, Signage };

// How a data-exchange reply header is judged.
enum class ReplyGroup {
    None, // an action the channel does not know: no frame, no rule
    Result,
    SubResult,
    AlertResult,
    DataByte6Is3,
    DataZeroBytes,
    DataSubMatched,
    AppService,
    Signage,
};

// One numbered action of the data channel: the operation it validates and reports under.
struct ActionDef {
    int optionId = -1;
    int subOperationId = -1;
    Family family = Family::DataExchange;
    ReplyGroup group = ReplyGroup::None;
    // Read-type actions pass validation when the only objection is a password mismatch.
    bool readType = false;
};

// The definition of an action; ids -1 / -1 and group None for an unknown number.
ActionDef actionDef(int action);
// Whether a data-exchange action delivers the reply's payload (a data action) rather than a
// result.
bool isDataAction(int action);

} // namespace __DataExchangeHandler
