/*
 * Defines the logging category that legacy command messages are filtered by.
 */
#include "command/legacy/legacycmdlog.h"

Q_LOGGING_CATEGORY(lcLegacyCmd, "zelo.command.legacy")
