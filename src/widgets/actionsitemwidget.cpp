/*
 * Routes the form's two buttons to one installed delegate: the clicks arrive in the on_..._clicked
 * slots, which setupUi() connects by name, and leave as action 0 or 1. The same numbers pick the
 * button to show or enable, and any other number is ignored.
 */
#include "widgets/actionsitemwidget.h"

#include "ui_actionsitemwidget.h"

ActionsItemwidget::ActionsItemwidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ActionsItemwidget)
{
    ui->setupUi(this);
}

ActionsItemwidget::~ActionsItemwidget()
{
    delete _actionDelegate;
    delete ui;
}

void ActionsItemwidget::setActionDelegate(ActionDelegate *delegate)
{
    // Setting the same delegate again must not delete it, or the stored pointer would dangle.
    if (delegate == _actionDelegate)
        return;
    delete _actionDelegate;
    _actionDelegate = delegate;
}

QWidget *ActionsItemwidget::button(int action) const
{
    if (action == 0)
        return ui->btnSetting;
    if (action == 1)
        return ui->btnDelete;
    return nullptr;
}

void ActionsItemwidget::setActionVisible(int action, bool visible)
{
    if (QWidget *b = button(action))
        b->setVisible(visible);
}

void ActionsItemwidget::setActionEnable(int action, bool enable)
{
    if (QWidget *b = button(action))
        b->setEnabled(enable);
}

void ActionsItemwidget::on_btnSetting_clicked()
{
    if (_actionDelegate)
        _actionDelegate->actionTriggered(0);
}

void ActionsItemwidget::on_btnDelete_clicked()
{
    if (_actionDelegate)
        _actionDelegate->actionTriggered(1);
}
