#pragma once

#include "storage/remote/datastorageaccess.h"

class RESTfulAccessCtx;

// The storage access of a backend storage service over HTTPS: its context sends the queued work
// to the service's "/DataStorage/" endpoints on the configured host and port.
class RemoteStorageAccess final : public DataStorageAccess
{
public:
    explicit RemoteStorageAccess(const QString &host);
    ~RemoteStorageAccess() override;

    void setHost(const QString &host, int port) override;
    // Logs in as user for every later request: Basic credentials from its name and credential,
    // the token from its extension1.
    void setCredentials(const UserData &user) override;
    // Signs every later request with these Basic credentials (after a password change of the
    // signed-in user); the record of that user stays as it is.
    void setAuthorization(const QString &user, const QString &password);
    // "gzip" and "deflat" select an encoding; true when one was selected.
    bool setContentEncoding(const QString &name) override;
    void setMaxRequestSize(int size) override;

    RESTfulAccessCtx *restfulContext() const;
};
