#pragma once

#include "command/datachannel/dataexchangehandler.h"
#include "command/legacy/queryhandler.h"
#include "command/legacy/setwifihandler.h"
#include "command/legacy/zeloupgradecmdhandler.h"
#include "devopt/cmdvalidator.h"

#include <QString>

#include <memory>

namespace __LegacyCmdHandler {

// What a carrier's validator holds: a wrapper over the handler's delegate. The delegate is shared,
// so a wrapper lent to a per-call handler that outlives a replacement of the delegate still
// reaches the one it was made with. Without a delegate it refuses with message 45.
class _LegacyWrapValidator final : public CmdValidator::ValidatorDelegate
{
public:
    explicit _LegacyWrapValidator(std::shared_ptr<CmdValidator::ValidatorDelegate> wrapped)
        : _wrapped(std::move(wrapped))
    {
    }

    CmdValidator::Verdict validate(bool query, bool restful, int optionId, int subOperationId) override;

private:
    std::shared_ptr<CmdValidator::ValidatorDelegate> _wrapped;
};

// The signage password the data channel asks for; name says which of the two it is ("run time"
// or "one time") in the log, which never shows the password.
class _RuntimeAuthDelegate final : public DataExchangeHandler::RuntimeAuthDelegate
{
public:
    _RuntimeAuthDelegate(const QString &password, const QString &name)
        : _password(password)
        , _name(name)
    {
    }
    ~_RuntimeAuthDelegate() override;

    QString password() override;

private:
    QString _password;
    QString _name;
};

// The part of a per-call handler that disposes of it after its one operation: a Deleter released
// with deleteLater, so the handler never dies inside its own call chain, then the finish callback
// that takes it off its owner's list. Disposing happens once.
class AutoDelete
{
public:
    using FinishFunction = void (*)(void *context, AutoCmdHandler *handler);

    explicit AutoDelete(AutoCmdHandler *handler)
        : self(handler)
    {
    }
    virtual ~AutoDelete() = default;

    void setFinishCallback(FinishFunction function, void *context)
    {
        finishFunction = function;
        finishContext = context;
    }
    // Refuses the handler's operation with one status-4 report and disposes of it.
    void refuse(int cmd, int subopt);
    void dispose();

    AutoCmdHandler *const self;
    FinishFunction finishFunction = nullptr;
    void *finishContext = nullptr;

private:
    bool _disposed = false;
};

// A per-call query: refused while busy, without a delegate, or when the delegate says no.
class _AutoQueryHandler final : public QueryHandler, public AutoDelete
{
public:
    explicit _AutoQueryHandler(const QSharedPointer<Comm> &channel)
        : QueryHandler(channel, 0)
        , AutoDelete(this)
    {
    }

protected:
    bool validate(int cmd, int subopt) override;
    void onFinished() override { dispose(); }
    void onAborted() override { dispose(); }
};

// A per-call Wi-Fi change, refused like the query; it is validated as the set it is.
class _AutoSetWifiHandler final : public SetWifiHandler, public AutoDelete
{
public:
    explicit _AutoSetWifiHandler(const QSharedPointer<Comm> &channel)
        : SetWifiHandler(channel)
        , AutoDelete(this)
    {
    }

protected:
    bool validate(int cmd, int subopt) override;
    void onFinished() override { dispose(); }
    void onAborted() override { dispose(); }
};

// A per-call reset of the device's upgrade database, over an upgrade channel of its own. The
// device's validator speaks for the command channel, not for the upgrade service, so it is not
// asked; the call is refused only while busy or when its owner holds no delegate at all.
class _AutoResetZeloUpgradeDB final : public ZeloUpgradeCmdHandler, public AutoDelete
{
public:
    explicit _AutoResetZeloUpgradeDB(SocketManagerUV::SocketManager *manager)
        : ZeloUpgradeCmdHandler(manager)
        , AutoDelete(this)
    {
    }

protected:
    bool validate(int cmd, int subopt) override;
    void onFinished() override { dispose(); }
    void onAborted() override { dispose(); }
};

} // namespace __LegacyCmdHandler
