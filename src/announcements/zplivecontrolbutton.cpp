/*
 * Joins a start/stop button and a source menu into one control that only reports what the user
 * asks for. The owner sets the state, the enabled parts and the source list; clicks and menu
 * choices come back as signals, and the shown state changes only when the owner calls
 * setSessionState().
 */
#include "announcements/zplivecontrolbutton.h"

#include "ui_zplivecontrolbutton.h"

#include <QIcon>

ZpLiveControlButton::ZpLiveControlButton(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZpLiveControlButton)
{
    ui->setupUi(this);
    // The menu choice is connected by hand, while the start button's click reaches its slot
    // through the name-based connection in setupUi().
    connect(ui->btnSourceControl, &ListMenuButton::onItemSelected, this, &ZpLiveControlButton::slot_onSourceSelected);
}

ZpLiveControlButton::~ZpLiveControlButton()
{
    delete ui;
}

QPushButton *ZpLiveControlButton::startControl() const
{
    return ui->btnStartControl;
}

ListMenuButton *ZpLiveControlButton::sourceControl() const
{
    return ui->btnSourceControl;
}

void ZpLiveControlButton::setSessionState(int state)
{
    // A state other than 0 or 1 is stored too: the icon stays as it was and clicks are ignored.
    _sessionState = state;
    if (state == 0) {
        ui->btnStartControl->setIcon(QIcon(QStringLiteral(":/icons/icons/start_normal.png")));
        ui->btnStartControl->setIconSize(QSize(14, 14));
    } else if (state == 1) {
        ui->btnStartControl->setIcon(QIcon(QStringLiteral(":/icons/icons/stop_normal.png")));
        ui->btnStartControl->setIconSize(QSize(12, 12));
    }
}

void ZpLiveControlButton::setPartsEnabled(int parts, bool enabled)
{
    // A mask of 3 addresses both parts; a part left out of the mask keeps its enabled state.
    if (parts & e_StartControl)
        ui->btnStartControl->setEnabled(enabled);
    if (parts & e_SourceControl)
        ui->btnSourceControl->setEnabled(enabled);
}

void ZpLiveControlButton::setSources(const ZpLiveSourceItems &candidates, const ZpLiveSourceItem &current)
{
    ListMenuButton *menu = ui->btnSourceControl;
    // The device id decides whether there is a source, so a name without an id still shows the
    // dashes.
    if (!current.deviceId.isEmpty())
        menu->setText(current.name + QStringLiteral(" (%1)").arg(current.ipAddress));
    else
        menu->setText(QStringLiteral("--------"));
    // The old entries go first, or each update would add the candidates to the previous ones.
    menu->clearItems();
    const QIcon ok(QStringLiteral(":/icons/icons/ok.png"));
    for (const ZpLiveSourceItem &candidate : candidates) {
        const QString label = candidate.ipAddress.isEmpty()
                                  ? candidate.name
                                  : QStringLiteral("%1 (%2)").arg(candidate.name, candidate.ipAddress);
        // The current source carries the tick; with no source that is the "None" entry.
        menu->addItem(candidate.deviceId, label, candidate.deviceId == current.deviceId ? ok : QIcon());
    }
}

void ZpLiveControlButton::on_btnStartControl_clicked(bool)
{
    if (_sessionState == 0)
        Q_EMIT sig_startSession();
    else if (_sessionState == 1)
        Q_EMIT sig_stopSession();
}

void ZpLiveControlButton::slot_onSourceSelected(const QString &deviceId)
{
    Q_EMIT sig_changeSource(deviceId);
}
