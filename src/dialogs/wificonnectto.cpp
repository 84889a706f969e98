/*
 * Keeps a clear password beside a masked field, checks Wi-Fi client settings and sizes the form to
 * its contents. A derived dialog sets up its form, hands over its widgets through connectFields
 * and then fills the lists; the later steps work on those pointers. User edits reach
 * onLineEditTextChanged, which updates _password and _shown and restarts the mask timer, whose
 * timeout swaps the field's text for asterisks. checkClientFields passes the fields to
 * validateWifiClient and shows a refusal through the derived showWifiErrorMsg.
 */
#include "dialogs/wificonnectto.h"

#include "core/messages.h"
#include "devopt/wifissid.h"
#include "dialogs/dialoghelpers.h"
#include "widgets/mylineedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

namespace __WiFiConnectTo {

namespace {

constexpr int MinimumPasswordLength = 8;

} // namespace

QString WifiClientError::text() const
{
    // Message 124 takes its number from the constant the check uses, so text and rule cannot drift
    // apart.
    const QString t = Messages::getInstance()->get(message);
    return message == 124 ? t.arg(MinimumPasswordLength) : t;
}

WifiClientError validateWifiClient(const QString &ssid, const QString &password, const QString &identity,
                                   int security)
{
    const QString s = ssid.trimmed();
    if (s.isEmpty())
        return {122, WifiField::Ssid};
    if (DevDef::isSsidTooLong(s))
        return {123, WifiField::Ssid};
    // An empty password is left to the next rule, which has its own message: "abc1234" with 7
    // characters gives 124, an empty text gives 74. Unlike SSID and identity the password is not
    // trimmed, so spaces count.
    if (security >= 1 && !password.isEmpty() && password.size() < MinimumPasswordLength)
        return {124, WifiField::Password};
    if (security >= 1 && password.isEmpty())
        return {74, WifiField::Password};
    if (security >= 2 && identity.trimmed().isEmpty())
        return {86, WifiField::Identity};
    return {};
}

WifiDialogBase::WifiDialogBase(QWidget *parent)
    : QDialog(parent)
{
    // Each non-empty edit restarts this timer, so the mask falls 500 ms after the last keystroke
    // and not in the middle of typing.
    _maskTimer.setSingleShot(true);
    _maskTimer.setInterval(MaskDelayMs);
    connect(&_maskTimer, &QTimer::timeout, this, &WifiDialogBase::onPasswordTimeout);
    removeContextHelpButton(this);
}

WifiDialogBase::~WifiDialogBase()
{
    // The fields go with the dialog's children, after this class is gone: their focus and edit
    // signals must not reach it then.
    for (MyLineEdit *edit : {_f.ssid, _f.identity, _f.password}) {
        if (edit)
            disconnect(edit, nullptr, this, nullptr);
    }
}

void WifiDialogBase::connectFields(const Fields &fields)
{
    _f = fields;
    for (MyLineEdit *edit : {_f.ssid, _f.identity, _f.password})
        connect(edit, &MyLineEdit::focussed, this, &WifiDialogBase::focussed);
    // textEdited, unlike textChanged, is not emitted for setText, so the asterisks written by
    // onPasswordTimeout are not mistaken for typed characters.
    connect(_f.password, &QLineEdit::textEdited, this, &WifiDialogBase::onLineEditTextChanged);
    connect(_f.password, &QLineEdit::editingFinished, this, &WifiDialogBase::onPasswordFinished);
    connect(_f.password, &MyLineEdit::pasted, this, &WifiDialogBase::onPasswordPasted);
    _f.password->setEchoMode(QLineEdit::Normal);
    _f.identity->setPlaceholderText(Messages::getInstance()->get(127));
    _f.error->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    _f.error->hide();
}

void WifiDialogBase::slot_forceQuit()
{
    reject();
}

// Carries one edit of the half-masked field over to _password, which relies on _password and
// _shown having the same length. With "abcd" shown as "****", a backspace after the second
// character leaves "***" and the cursor at 1: suffix is 2, prefix is 1, and the result is "a" + ""
// + "cd" = "acd".
void WifiDialogBase::onLineEditTextChanged(const QString &text)
{
    _maskTimer.stop();
    if (text.isEmpty()) {
        _password.clear();
        _shown.clear();
        return;
    }
    // The edit is the difference between what the field showed and what it shows now. The text
    // after the cursor was there before, which places an edit among identical asterisks.
    const QString &old = _shown;
    const qsizetype cursor = _f.password->cursorPosition();
    qsizetype suffix = 0;
    const qsizetype maxSuffix = qMin(old.size(), text.size());
    while (suffix < maxSuffix && old.at(old.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
        ++suffix;
    // Among asterisks the loop matches too much. In the example it counts 3, which would drop "a"
    // instead of "b"; only the 2 characters after the cursor are known to be old.
    suffix = qMin(suffix, text.size() - cursor);
    qsizetype prefix = 0;
    // Taking the suffix off first keeps the two parts from overlapping, so no old character is
    // used twice.
    const qsizetype maxPrefix = qMin(old.size(), text.size()) - suffix;
    while (prefix < maxPrefix && old.at(prefix) == text.at(prefix))
        ++prefix;
    _password = _password.left(prefix) + text.mid(prefix, text.size() - prefix - suffix)
        + _password.right(suffix);
    _shown = text;
    _maskTimer.start();
}

void WifiDialogBase::onPasswordFinished()
{
}

void WifiDialogBase::onPasswordTimeout()
{
    // _shown has to change together with the field, or the next edit would be compared with a text
    // that is no longer there. _password stays as it is.
    _shown = QString(_password.size(), QLatin1Char('*'));
    _f.password->setText(_shown);
}

void WifiDialogBase::onPasswordPasted(const QString &)
{
    // The paste was an edit of the field like any other and is in _password already.
}

void WifiDialogBase::focussed(bool hasFocus)
{
    // checkClientFields focuses the refused field itself, and that focus signal would hide the
    // message at once; the flag lets it pass one time.
    if (hasFocus && !_errorJustShown)
        showWifiErrorMsg(false);
    _errorJustShown = false;
}

namespace {

// What widget's layout needs now: the style sheets size the rows once they are polished (a
// dialog not shown yet is not), and a row just shown or hidden reaches the outer layouts only
// with the next layout pass, so every layout below is measured afresh.
QSize neededSize(QWidget *widget)
{
    widget->ensurePolished();
    QLayout *outer = widget->layout();
    if (!outer)
        return {};
    for (QLayout *inner : widget->findChildren<QLayout *>())
        inner->invalidate();
    outer->invalidate();
    return outer->totalMinimumSize();
}

} // namespace

void WifiDialogBase::fitWidth(int width)
{
    setFixedWidth(qMax(width, neededSize(this).width()));
}

void WifiDialogBase::fitHeight(int height)
{
    setFixedHeight(qMax(height, neededSize(this).height()));
}

void WifiDialogBase::fillChannels(const QList<WifiChannel> &channels, int current)
{
    if (channels.isEmpty()) {
        _f.channelRow->hide();
        _f.hotspotPanel->setFixedHeight(qMax(25, neededSize(_f.hotspotPanel).height()));
        return;
    }
    _f.channel->clear();
    // The first entry stays selected when current is not in the list.
    int selected = 0;
    for (const WifiChannel &c : channels) {
        QString text = QString::number(c.number);
        if (c.band == 1)
            text += QStringLiteral(" (5Ghz)");
        _f.channel->addItem(text, c.value);
        if (c.value == current)
            selected = _f.channel->count() - 1;
    }
    _f.channel->setCurrentIndex(selected);
    _f.channelRow->show();
    _f.hotspotPanel->setFixedHeight(qMax(45, neededSize(_f.hotspotPanel).height()));
}

// The position of an entry is its security number, which validateWifiClient and getSecurity depend
// on, so the order must not change. Entries are appended without clearing, so a second call would
// list them twice.
void WifiDialogBase::fillSecurity(bool dot1xSupported)
{
    _f.security->addItem(Messages::getInstance()->get(126));
    _f.security->addItem(QStringLiteral("WEP/WPA/WPA2"));
    if (dot1xSupported)
        _f.security->addItem(QStringLiteral("802.1x"));
}

int WifiDialogBase::channelValue() const
{
    return _f.channel->count() == 0 ? 0 : _f.channel->currentData().toInt();
}

int WifiDialogBase::getSecurity() const
{
    return qMax(0, _f.security->currentIndex());
}

void WifiDialogBase::setCurrentClient(bool connected, const QString &ssid, int security)
{
    _clientConnected = connected;
    _clientSsid = ssid;
    _clientSecurity = security;
}

int WifiDialogBase::currentClientSecurity() const
{
    // Security 2 on a list without 802.1x has count 2, so 2 < 2 fails and the result is 0.
    return _clientSecurity > 0 && _clientSecurity < _f.security->count() ? _clientSecurity : 0;
}

bool WifiDialogBase::isClientUnchanged() const
{
    return _clientConnected && _f.ssid->text() == _clientSsid && getSecurity() == currentClientSecurity()
        && _password.isEmpty() && _f.identity->text().isEmpty();
}

bool WifiDialogBase::checkClientFields()
{
    const int security = _f.security->currentIndex();
    const WifiClientError error = validateWifiClient(_f.ssid->text(), _password, _f.identity->text(), security);
    if (error.message != 0) {
        _f.error->setText(error.text());
        showWifiErrorMsg(true);
        // Must be set before setFocus, whose focus signal reads it.
        _errorJustShown = true;
        MyLineEdit *field = error.field == WifiField::Ssid ? _f.ssid
            : error.field == WifiField::Password         ? _f.password
                                                          : _f.identity;
        field->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (security == 0) {
        // Clearing the field from code emits no textEdited, so the two copies are cleared by hand;
        // otherwise getPassword would still return the old password for an open network.
        _f.password->clear();
        _password.clear();
        _shown.clear();
        _f.identity->clear();
    } else if (security == 1) {
        _f.identity->clear();
    }
    return true;
}

} // namespace __WiFiConnectTo
