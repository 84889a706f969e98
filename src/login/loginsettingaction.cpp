/*
 * Builds the settings panel as the default widget of a menu action and reads it back on request.
 * The constructor fills the widgets from the stored settings, and `values()` collects them again
 * as one record. In between, a user's click that clears the box is passed straight to the
 * callback, while the other edits wait for `values()`.
 */
#include "login/loginsettingaction.h"

#include "core/messages.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QVBoxLayout>

#include "widgets/maskedinput.h"

namespace {
constexpr int kEnableDbServer = 99;
}

// The widgets belong to the frame, which the action (or the menu showing it) deletes; the
// pointers notice that.
struct LoginSettingAction::_Panel
{
    QPointer<QLineEdit> address;
    QPointer<QSpinBox> port;
    QPointer<QCheckBox> enabled;
};

LoginSettingAction::LoginSettingAction(const LoginSettings &settings, QObject *parent)
    : QWidgetAction(parent)
    , _panel(std::make_unique<_Panel>())
{
    auto *frame = new QFrame;
    auto *column = new QVBoxLayout(frame);
    // The labels are fixed English texts, as the server administrator's documentation names them.
    column->addWidget(new QLabel(QStringLiteral("DB Server IP"), frame));
    _panel->address = new QLineEdit(frame);
    // The mask is set before the text, so the stored address is laid out by it.
    _panel->address->setInputMask(QStringLiteral("000.000.000.000"));
    MaskedInput::typeFromStartWhileEmpty(_panel->address);
    _panel->address->setText(settings.ip);
    column->addWidget(_panel->address);
    column->addWidget(new QLabel(QStringLiteral("DB Server Port"), frame));
    _panel->port = new QSpinBox(frame);
    _panel->port->setRange(kMinimumPort, kMaximumPort);
    // A stored port of 0 appears as 1024, and `values()` then returns 1024, not 0.
    _panel->port->setValue(settings.port); // out of range shows the nearest bound
    _panel->port->setReadOnly(true);
    column->addWidget(_panel->port);
    _panel->enabled = new QCheckBox(Messages::getInstance()->get(kEnableDbServer), frame);
    _panel->enabled->setChecked(settings.enabled);
    column->addWidget(_panel->enabled);
    setDefaultWidget(frame);
    // `clicked` comes from the user and not from `setChecked`, so filling in the stored state
    // above cannot trigger the callback.
    connect(_panel->enabled, &QCheckBox::clicked, this, &LoginSettingAction::onChecked);
}

LoginSettingAction::~LoginSettingAction() = default;

LoginSettings LoginSettingAction::values() const
{
    // One missing widget is enough for the empty record; a mix of live and lost fields is not
    // returned.
    if (!_panel->address || !_panel->port || !_panel->enabled)
        return {};
    return {_panel->address->text(), _panel->port->value(), _panel->enabled->isChecked()};
}

void LoginSettingAction::setWidgetsEnabled(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(_panel->address), static_cast<QWidget *>(_panel->port),
                            static_cast<QWidget *>(_panel->enabled)}) {
        if (widget)
            widget->setEnabled(enabled);
    }
}

void LoginSettingAction::onChecked(bool checked)
{
    if (!checked)
        _callback.call();
}
