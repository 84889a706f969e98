/*
 * Defines the one category object behind the header's declaration.
 */
#include "transport/socket/socketlog.h"

Q_LOGGING_CATEGORY(lcSocket, "zelo.transport.socket")
