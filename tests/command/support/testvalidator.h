#pragma once

#include "devopt/cmdvalidator.h"

#include <QStringList>

// A validator delegate that gives one answer to every operation and notes what it was asked, as
// "query option/sub" or "set option/sub".
class TestValidator final : public CmdValidator::ValidatorDelegate
{
public:
    explicit TestValidator(bool accept = true, const QString &message = QString(), QStringList *asked = nullptr)
        : _accept(accept)
        , _message(message)
        , _asked(asked)
    {
    }

    CmdValidator::Verdict validate(bool query, bool, int optionId, int subOperationId) override
    {
        if (_asked)
            _asked->append(QStringLiteral("%1 %2/%3").arg(query ? "query" : "set").arg(optionId).arg(subOperationId));
        return {_message, _accept};
    }

private:
    bool _accept;
    QString _message;
    QStringList *_asked;
};
