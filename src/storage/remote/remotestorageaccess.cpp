/*
 * Creates the RESTful context and passes settings on to it. Host, credentials and token are
 * written to that context's one request object, so they hold for whatever is sent afterwards,
 * while the current user record lives in its data block.
 */
#include "storage/remote/remotestorageaccess.h"

#include "storage/remote/restfulaccessctx.h"

RemoteStorageAccess::RemoteStorageAccess(const QString &host)
    : DataStorageAccess(QSharedPointer<RESTfulAccessCtx>::create(host))
{
}

RemoteStorageAccess::~RemoteStorageAccess() = default;

RESTfulAccessCtx *RemoteStorageAccess::restfulContext() const
{
    // The cast holds because the constructor hands the base class a RESTfulAccessCtx.
    return static_cast<RESTfulAccessCtx *>(internalContext());
}

void RemoteStorageAccess::setHost(const QString &host, int port)
{
    RESTfulReq &request = restfulContext()->request();
    request.setHost(host);
    request.setPort(port);
}

void RemoteStorageAccess::setCredentials(const UserData &user)
{
    QSharedPointer<UserData> &current = restfulContext()->data().currentUser;
    if (!current)
        current = QSharedPointer<UserData>::create();
    // An existing user object is updated in place, so holders of the shared pointer see the new
    // values.
    _adoptRecord(*current, user);
    RESTfulReq &request = restfulContext()->request();
    request.setAuthorization(current->value(UserData::e_user_name), current->value(UserData::e_credential));
    request.setToken(current->value(UserData::e_extension1));
}

void RemoteStorageAccess::setAuthorization(const QString &user, const QString &password)
{
    restfulContext()->request().setAuthorization(user, password);
}

bool RemoteStorageAccess::setContentEncoding(const QString &name)
{
    const int type = _contentEncodingFromName(name);
    restfulContext()->setContentEncoding(type);
    return !name.isEmpty() && type != RESTfulData::e_NoEncoding;
}

void RemoteStorageAccess::setMaxRequestSize(int size)
{
    restfulContext()->setMaxRequestSize(size);
}
