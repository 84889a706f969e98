#pragma once

#include "devopt/backgroundsetting.h"
#include "devopt/cmdvalidator.h"

// The carrier of a legacy device's home-screen background operations (option 455), as the
// command handler sees it. The carrier owns the validator wrapper it is given.
class HomeScreenBackgroundUpload
{
public:
    HomeScreenBackgroundUpload() = default;
    virtual ~HomeScreenBackgroundUpload() = default;
    Q_DISABLE_COPY_MOVE(HomeScreenBackgroundUpload)

    virtual void uploadHomeScreenBackground(const homescreenconfig::BackgroundSetting &setting) = 0;
    virtual void resetHomeScreenBackground() = 0;
    virtual void cancelHomeScreenBackground() = 0;
    virtual bool isHomeScreenBackgroundRunning() const = 0;
    virtual void setValidatorDelegate(CmdValidator::ValidatorDelegate *delegate) = 0;
};
