/*
 * Forwards session states and key changes to a single callback, and does nothing while no function
 * is set.
 */
#include "command/legacy/datacryptosessionstatelistener.h"

namespace __LegacyCmdHandler {

namespace {
constexpr int KeyChanged = 3;
}

_DataCryptoSessionStateListener::_DataCryptoSessionStateListener(const Comm::StateCallback &callback,
                                                                 QObject *parent)
    : QObject(parent)
{
    function = callback.function;
    context = callback.context;
}

_DataCryptoSessionStateListener::~_DataCryptoSessionStateListener() = default;

void _DataCryptoSessionStateListener::slot_onDataCryptoSessionStateChanged(int state)
{
    if (function)
        function(context, state);
}

void _DataCryptoSessionStateListener::slot_onUpdateKey(QString key)
{
    // An unchanged key causes no callback.
    if (key == keyText)
        return;
    // Stored before the callback runs, so that the callback can read the new text from keyText.
    keyText = key;
    if (function)
        function(context, KeyChanged);
}

} // namespace __LegacyCmdHandler
