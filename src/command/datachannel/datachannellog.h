#pragma once

#include <QLoggingCategory>

// The data channel's log lines: addresses, ports, actions and sizes only, never a key text, a
// password, a token or decrypted content.
Q_DECLARE_LOGGING_CATEGORY(lcDataChannel)
