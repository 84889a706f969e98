#pragma once

#include <QLoggingCategory>

// The registry's lines about each report and device; a benchmark switches them off.
Q_DECLARE_LOGGING_CATEGORY(lcReports)
