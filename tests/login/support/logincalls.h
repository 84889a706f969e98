#pragma once

#include "login/loginhandler.h"
#include "peers/ldap/slapdpeer.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

// Every result one caller of a login handler was handed, in order.
struct Calls
{
    struct Call
    {
        int code;
        QString message;
        bool hasValues;
        QStringList values;
    };

    QList<Call> list;

    LoginHandler::Callback callback() { return {&Calls::record, this}; }
    const Call &last() const { return list.last(); }

    static void record(void *context, const LoginHandler::Result &result)
    {
        static_cast<Calls *>(context)->list.append(
            {result.code, result.message, result.values != nullptr, result.values ? *result.values : QStringList()});
    }
};

inline QString wrongPasswordText()
{
    return QCoreApplication::translate("login", "The user name or the password is wrong");
}

// Logs in and waits, bounded, for the answer; an answer missing or given twice comes back as a
// code no handler hands out (1 and 2), with the reason as its message.
inline Calls::Call logInAndWait(LoginHandler &handler, const QString &user, const QString &password, int waitMs)
{
    Calls calls;
    handler.login(user, password, calls.callback());
    if (!QTest::qWaitFor([&] { return !calls.list.isEmpty(); }, waitMs))
        return {1, QStringLiteral("no answer"), false, {}};
    QCoreApplication::processEvents();
    return calls.list.size() == 1 ? calls.last() : Calls::Call{2, QStringLiteral("more than one answer"), false, {}};
}

// Starts the directory; empty when it runs, else why the tests that need it must skip.
inline QString startSlapd(SlapdPeer &slapd)
{
    QString missing = SlapdPeer::unavailableReason();
    if (missing.isEmpty() && !slapd.start(&missing) && missing.isEmpty())
        missing = QStringLiteral("slapd did not start");
    return missing;
}
