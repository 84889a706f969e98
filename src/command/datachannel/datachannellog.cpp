/*
 * Defines the logging category that the data channel's sources write to.
 */
#include "command/datachannel/datachannellog.h"

Q_LOGGING_CATEGORY(lcDataChannel, "zelo.command.datachannel")
