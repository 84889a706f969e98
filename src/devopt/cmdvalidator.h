#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// Base of every sender that may refuse a device operation before it goes out. The rules live in an
// exchangeable delegate that the sender's owner installs; the validator owns the installed
// delegate and deletes it when another one is installed or when the validator is destroyed.
class CmdValidator
{
public:
    // Why a device refused an operation before it was sent. Callers that treat one kind of
    // refusal differently decide on this code, never on the (translated) message.
    enum RefusalReason {
        e_NoReason = -1,
        e_RefusedOffline = 0,
        e_RefusedProgramTooOld = 1,
        e_RefusedNotPossible = 2,
        e_RefusedNoPermission = 3,
        e_RefusedSettingsAccess = 4,
        e_RefusedBusy = 5,
    };

    struct Verdict
    {
        QString message; // why the operation is refused, for the caller's report; may be empty
        bool accepted = false;
        int reason = e_NoReason; // a RefusalReason when the rules refused for a known reason
    };

    class ValidatorDelegate
    {
    public:
        ValidatorDelegate() = default;
        virtual ~ValidatorDelegate() = default;
        Q_DISABLE_COPY_MOVE(ValidatorDelegate)

        // query: the operation only queries; restful: it goes over the RESTful path rather than
        // the legacy protocol or the data channel.
        virtual Verdict validate(bool query, bool restful, int optionId, int subOperationId) = 0;
    };

    CmdValidator() = default;
    virtual ~CmdValidator();
    Q_DISABLE_COPY_MOVE(CmdValidator)

    // Takes ownership of delegate (null removes the rules) and deletes the one installed before;
    // installing the delegate that is already installed changes nothing.
    virtual void setDelegate(ValidatorDelegate *delegate);
    virtual bool hasNoDelegate() const;

    // The installed delegate, still owned by this validator; null when none is installed.
    ValidatorDelegate *delegate() const { return _delegate.get(); }

protected:
    // Gives up the installed delegate without deleting it; the caller owns it from now on.
    ValidatorDelegate *takeDelegate() { return _delegate.release(); }

private:
    std::unique_ptr<ValidatorDelegate> _delegate;
};
