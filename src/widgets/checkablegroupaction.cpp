/*
 * Hands a change of the check state to the delegate with the default widget's text, or a null
 * string if that is no button.
 */
#include "widgets/checkablegroupaction.h"

#include <QAbstractButton>

void CheckableGroupAction::setDelegate(CheckedEventDelegate *newDelegate)
{
    if (newDelegate == delegate)
        return;
    delete delegate;
    delegate = newDelegate;
}

void CheckableGroupAction::onChecked(bool checked)
{
    if (!delegate)
        return;
    auto *button = qobject_cast<QAbstractButton *>(defaultWidget());
    delegate->checkedChanged(button ? button->text() : QString(), checked);
}
