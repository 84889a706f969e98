/*
 * Turns the current login into the session and service records a backend sign-in needs. Both
 * queries take the same path: find the handler, ask it for its shared data, copy the fields into a
 * new record. They return a null pointer when there is no handler or it has no such data, so
 * callers must test the result.
 */
#include "login/loginsessionprovider.h"

#include "login/loginhandler.h"

LoginSessionProvider::LoginSessionProvider(LoginHandler *handler)
    : _handler(handler)
{
}

LoginHandler *LoginSessionProvider::handler() const
{
    // A handler passed to the constructor wins; the program-wide one is looked up on each call and
    // may itself be null.
    return _handler ? _handler : defaultLoginHandler();
}

QSharedPointer<const DataStorageSessionProvider::SessionRecord> LoginSessionProvider::sessionInfo() const
{
    LoginHandler *login = handler();
    const QSharedPointer<LoginHandler::AccountInfo> account = login ? login->accountInfo() : nullptr;
    if (!account)
        return {};
    // The account record's first, second, third and fifth texts: the name as typed, the account
    // the backend knows, its credential and the service's login information.
    auto record = QSharedPointer<SessionRecord>::create();
    record->loginName = account->user_name;
    record->userName = account->login_name;
    record->password = account->credential;
    record->loginInfo = account->profile;
    // Just the value 1 counts as a directory login; 0 or 2 gives false.
    record->directoryLogin = account->directory_login == 1;
    return record;
}

QSharedPointer<const DataStorageSessionProvider::ServiceRecord> LoginSessionProvider::systemInfo() const
{
    LoginHandler *login = handler();
    const QSharedPointer<LoginHandler::ServiceInfo> service = login ? login->serviceInfo() : nullptr;
    if (!service)
        return {};
    auto record = QSharedPointer<ServiceRecord>::create();
    record->serviceSettings = service->server_info;
    record->classMaps = service->role_map;
    record->domain = service->domain;
    return record;
}
