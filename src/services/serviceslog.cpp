/*
 * Defines lcReports, whose output can be filtered under the name "zelo.services.reports".
 */
#include "services/serviceslog.h"

Q_LOGGING_CATEGORY(lcReports, "zelo.services.reports")
