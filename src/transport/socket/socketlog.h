#pragma once

#include <QLoggingCategory>

// One category for the socket layer, so a program that makes thousands of sockets can silence
// the per-socket lines without losing the rest of its log.
Q_DECLARE_LOGGING_CATEGORY(lcSocket)
