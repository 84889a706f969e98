/*
 * Defines the logging category that the routine code's lcRoutine lines go through.
 */
#include "device/routines/routinelog.h"

Q_LOGGING_CATEGORY(lcRoutine, "zelo.device.routine")
