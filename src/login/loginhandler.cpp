/*
 * Maps a handler type to the accessor of its singleton through a table, and turns login result
 * codes into the text shown to the user. byType reads the table on each call, so an accessor put
 * in by setAccessor serves later lookups, those of defaultLoginHandler included, while pointers
 * already handed out stay as they were.
 */
#include "login/loginhandler.h"

#include "login/backendloginhandler.h"
#include "login/dbloginhandler.h"
#include "login/ldaploginhandler.h"

#include "core/messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

LoginHandler *databaseHandler()
{
    return DBLoginHandler::getInstance();
}

LoginHandler *directoryHandler()
{
    return SimpleLdapLoginHandler::getInstance();
}

LoginHandler *backendHandler()
{
    return BackendLoginHandler::getInstance();
}

// Indexed by LoginHandler::Type, so the order must follow the enum: 0 database, 1 directory, 2
// backend.
LoginHandler::Accessor accessors[LoginHandler::e_typeCount] = {&databaseHandler, &directoryHandler, &backendHandler};

} // namespace

LoginHandler *LoginHandler::byType(int type)
{
    if (type < 0 || type >= e_typeCount || !accessors[type])
        return nullptr;
    return accessors[type]();
}

LoginHandler::Accessor LoginHandler::setAccessor(int type, Accessor accessor)
{
    if (type < 0 || type >= e_typeCount)
        return nullptr;
    const Accessor previous = accessors[type];
    accessors[type] = accessor;
    return previous;
}

LoginHandler *defaultLoginHandler()
{
    return LoginHandler::byType(LoginHandler::e_backend);
}

bool isObjectGuidText(const QString &text)
{
    // The \z anchor ends the match at the very end of the text; $ would also accept a line break
    // after the 32 digits.
    static const QRegularExpression guid(QStringLiteral("\\A[0-9A-F]{32}\\z"));
    return guid.match(text).hasMatch();
}

QString loginFailureMessage(int code)
{
    switch (code) {
    case LoginHandler::e_success:
        return QString();
    case LoginHandler::e_authenticationFailed:
        return QCoreApplication::translate("login", "The user name or the password is wrong");
    case LoginHandler::e_unreachable:
        return Messages::getInstance()->get(81);
    default:
        return Messages::getInstance()->get(4);
    }
}

QString lockedAccountMessage()
{
    return QCoreApplication::translate("login", "The account is locked");
}
