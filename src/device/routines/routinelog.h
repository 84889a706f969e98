#pragma once

#include <QLoggingCategory>

// One category for the routine machinery, so a fleet's per-routine lines can be silenced alone.
Q_DECLARE_LOGGING_CATEGORY(lcRoutine)
