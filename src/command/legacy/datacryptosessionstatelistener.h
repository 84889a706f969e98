#pragma once

#include "command/legacy/comm.h"

#include <QObject>

namespace __LegacyCmdHandler {

// Passes the channel's crypto-session states to one callback, and state 3 whenever the wrapper's
// key text changes (the new text is then in keyText). Lives in the thread that created it, which
// is where the callback runs.
class _DataCryptoSessionStateListener final : public QObject, public Comm::DataCryptoSessionStateListener
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DataCryptoSessionStateListener)

public:
    explicit _DataCryptoSessionStateListener(const Comm::StateCallback &callback, QObject *parent = nullptr);
    ~_DataCryptoSessionStateListener() override;

public Q_SLOTS:
    void slot_onDataCryptoSessionStateChanged(int state);
    void slot_onUpdateKey(QString key);
};

} // namespace __LegacyCmdHandler
