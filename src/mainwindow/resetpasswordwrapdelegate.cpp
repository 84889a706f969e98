/*
 * Relays onReset calls; the raw target must outlive each call.
 */
#include "mainwindow/resetpasswordwrapdelegate.h"

#include "mainwindow/toolbarresetpassworddeletgate.h"

void ResetPasswordWrapDelegate::onReset()
{
    if (target)
        target->onReset();
}
