#pragma once

#include "devicemanager/datastoragesession.h"

class LoginHandler;

// Answers the backend-storage level of the device manager from what a login established, so the
// manager signs in to the backend with the user's own session. Reads the login handler on every
// call: a later sign-in is seen at the next load. GUI thread only.
class LoginSessionProvider final : public DataStorageSessionProvider
{
public:
    // Without a handler the program's `defaultLoginHandler()` answers.
    explicit LoginSessionProvider(LoginHandler *handler = nullptr);

    QSharedPointer<const SessionRecord> sessionInfo() const override;
    QSharedPointer<const ServiceRecord> systemInfo() const override;

private:
    LoginHandler *handler() const;

    LoginHandler *_handler = nullptr;
};
