/*
 * Shows a device's session role and moderator state in a table cell and passes clicks on the
 * moderator button to a delegate. setActionHighlight() keeps one flag per action and acts only
 * when it changes: it swaps the moderator icon, blanks the role label, or lets _showRole() load
 * the frames and start the animation. Both parts start hidden, and highlighting does not reveal
 * them; setActionVisible() does.
 */
#include "announcements/zpliveactionsitemwidget.h"

#include "ui_zpliveactionsitemwidget.h"

#include <QIcon>

namespace {

const QString kModeratorOn = QStringLiteral(":/icons/icons/zp_moderator.png");
const QString kModeratorOff = QStringLiteral(":/icons/icons/zp_moderator_disable.png");

} // namespace

ZpLiveActionsItemWidget::ZpLiveActionsItemWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZpLiveActionsItemWidget)
{
    ui->setupUi(this);
    ui->lbZpLiveHubRole->hide();
    ui->btnZpLiveHubModerator->hide();
}

ZpLiveActionsItemWidget::~ZpLiveActionsItemWidget()
{
    delete _delegate;
    delete ui;
}

void ZpLiveActionsItemWidget::setDelegate(ActionsItemDelegate *delegate)
{
    // Setting the same delegate again must return early, or the delete below would destroy the
    // object that is then stored.
    if (delegate == _delegate)
        return;
    delete _delegate;
    _delegate = delegate;
}

bool ZpLiveActionsItemWidget::isActionHighlighted(int action) const
{
    return action >= 0 && action < int(_highlights.size()) && _highlights.at(action);
}

slideshowwidget *ZpLiveActionsItemWidget::roleLabel() const
{
    return ui->lbZpLiveHubRole;
}

QPushButton *ZpLiveActionsItemWidget::moderatorButton() const
{
    return ui->btnZpLiveHubModerator;
}

void ZpLiveActionsItemWidget::setActionVisible(int action, bool visible)
{
    if (action == e_Screen || action == e_Receiver)
        ui->lbZpLiveHubRole->setVisible(visible);
    else if (action == e_Moderator)
        ui->btnZpLiveHubModerator->setVisible(visible);
}

void ZpLiveActionsItemWidget::setActionEnable(int action, bool enabled)
{
    if (action < e_Screen || action > e_Moderator)
        return;
    // A valid action of either kind enables or disables the label and the button together.
    ui->lbZpLiveHubRole->setEnabled(enabled);
    ui->btnZpLiveHubModerator->setEnabled(enabled);
}

void ZpLiveActionsItemWidget::setActionHighlight(int action, bool on)
{
    if (action < e_Screen || action > e_Moderator || _highlights.at(action) == on)
        return;
    _highlights[action] = on;
    if (action == e_Moderator) {
        ui->btnZpLiveHubModerator->setIcon(QIcon(on ? kModeratorOn : kModeratorOff));
        return;
    }
    if (!on) {
        slideshowwidget *label = ui->lbZpLiveHubRole;
        label->setStyleSheet(QStringLiteral("background-color: transparent"));
        // Without this stop the timer would keep firing over the blanked label.
        label->timer.stop();
        label->setPixmap(QPixmap());
        return;
    }
    if (action == e_Screen)
        _showRole(QStringLiteral("background-color: #00A551"), QStringLiteral(":/icons/icons/zp_screen_%1.png"));
    else
        _showRole(QStringLiteral("background-color: #86C911"), QStringLiteral(":/icons/icons/zp_receiver_%1.png"));
}

void ZpLiveActionsItemWidget::_showRole(const QString &style, const QString &framePrefix)
{
    slideshowwidget *label = ui->lbZpLiveHubRole;
    label->setStyleSheet(style);
    QList<QPixmap> frames;
    // The placeholder takes the numbers 1 to 4, so a screen loads zp_screen_1.png up to
    // zp_screen_4.png.
    for (int i = 1; i <= 4; ++i)
        frames.append(QPixmap(framePrefix.arg(i)));
    // The label keeps its place in the cycle, so a role shown again resumes where it stopped.
    label->frames = frames;
    label->timer.stop();
    // Calling the timeout slot directly avoids waiting the first 400 ms for the label to update.
    label->slot_onTimeout();
    label->timer.start(FrameIntervalMs);
}

// setupUi() connects this slot by its name, so renaming it or the button in the form would cut off
// the click.
void ZpLiveActionsItemWidget::on_btnZpLiveHubModerator_clicked(bool)
{
    if (_delegate)
        _delegate->onActionClicked(e_Moderator);
}
