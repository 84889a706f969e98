/*
 * Clears the context-help hint from a dialog's flags and joins two numbered messages with a space.
 */
#include "dialogs/dialoghelpers.h"

#include <QDialog>

#include "core/messages.h"

namespace {

constexpr int MsgPasswordMismatch = 54;
constexpr int MsgTryAgain = 125;

} // namespace

void removeContextHelpButton(QDialog *dialog)
{
    // Qt hides a visible window when its flags change, so call this before showing the dialog.
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString passwordMismatchText()
{
    const Messages *messages = Messages::getInstance();
    return messages->get(MsgPasswordMismatch) + QLatin1Char(' ') + messages->get(MsgTryAgain);
}
