/*
 * Edits one announcement record in a form and checks it before offering it to the page. setData()
 * fills the form and keeps a copy of the list, against which Apply compares the name. On accept()
 * the receiver reads data() and may call keepOpen() before the signal returns; otherwise the form
 * hides.
 */
#include "announcements/zpalertconfigdialog.h"

#include <utility>

#include "ui_zpalertconfigdialog.h"

#include <QDebug>
#include <QTimer>

#include "core/messages.h"
#include "devicemanager/devicepasswordprompter.h"

namespace {

constexpr int MessageMinutes = 112;
constexpr int MessageAnnouncement = 318;
constexpr int MessageNameEmpty = 321;
constexpr int MessageMessageEmpty = 322;
constexpr int MessageNameExists = 323;

} // namespace

ZpAlertConfigDialog::ZpAlertConfigDialog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ZpAlertConfigDialog)
{
    // Also connects the on_<object>_<signal> slots by name, so renaming a slot or its widget
    // silently breaks the connection.
    ui->setupUi(this);
    ui->lbDuration->setText(ui->lbDuration->text()
                            + QStringLiteral(" (%1)").arg(Messages::getInstance()->get(MessageMinutes)));
}

ZpAlertConfigDialog::~ZpAlertConfigDialog()
{
    delete ui;
}

void ZpAlertConfigDialog::setData(int index, const QList<DevDef::DEVICE_ALERT_MSG> &list)
{
    DevDef::DEVICE_ALERT_MSG record;
    if (index >= 0 && index < list.size())
        record = list.at(index);
    // Stored even when out of range: -1 matches no position in the name check, so a new
    // announcement is compared with every entry.
    _editIndex = index;
    ui->sbFontSize->setValue(record.fontSize);
    ui->btnTextColor->setColor(record.textColor);
    ui->btnBgColor->setColor(record.backgroundColor);
    ui->cbDirection->setCurrentIndex(record.layoutDirection);
    ui->teDuration->setTime(record.duration);
    ui->leName->setText(record.name);
    ui->teMessage->setPlainText(record.text);
    _list = list;
}

DevDef::DEVICE_ALERT_MSG ZpAlertConfigDialog::data() const
{
    DevDef::DEVICE_ALERT_MSG record;
    record.fontSize = ui->sbFontSize->value();
    record.textColor = ui->btnTextColor->color();
    record.backgroundColor = ui->btnBgColor->color();
    record.layoutDirection = ui->cbDirection->currentIndex();
    record.duration = ui->teDuration->time();
    // Trimmed exactly as in on_btnOk_clicked(), so the name that was checked is the name handed
    // over.
    record.name = ui->leName->text().trimmed();
    record.text = ui->teMessage->toPlainText().trimmed();
    return record;
}

void ZpAlertConfigDialog::on_btnOk_clicked(bool)
{
    const QString name = ui->leName->text().trimmed();
    const QString message = ui->teMessage->toPlainText().trimmed();
    if (name.isEmpty()) {
        _warn(MessageNameEmpty);
        return;
    }
    if (message.isEmpty()) {
        _warn(MessageMessageEmpty);
        return;
    }
    for (qsizetype i = 0; i < _list.size(); ++i) {
        // With entry 2 being edited, its own old name is accepted, while the name of entry 0 is
        // refused.
        if (i != _editIndex && _list.at(i).name == name) {
            _warn(MessageNameExists);
            return;
        }
    }
    // Cleared first, so a keepOpen() from outside this click does not count.
    _keptOpen = false;
    Q_EMIT accept();
    // Works because the receiver runs inside the emit; over a queued connection keepOpen() would
    // come after the editor was hidden.
    if (std::exchange(_keptOpen, false))
        return;
    hide();
}

void ZpAlertConfigDialog::on_btnCancel_clicked(bool)
{
    Q_EMIT reject();
    hide();
}

void ZpAlertConfigDialog::on_teMessage_textChanged()
{
    // Pasted text can briefly show a count such as 600/512, until the message box cuts it on a
    // later event-loop pass.
    ui->lbTextCount->setText(QStringLiteral("%1/%2").arg(ui->teMessage->toPlainText().size()).arg(MyPlainTextEdit::MaxLength));
}

// The title and text are fetched now and captured by value. The delayed call does not use the
// dialog, so it still works if the dialog is gone by then.
void ZpAlertConfigDialog::_warn(int messageId)
{
    const QString title = Messages::getInstance()->get(MessageAnnouncement);
    const QString text = Messages::getInstance()->get(messageId);
    if (warningSink.function) {
        warningSink.function(warningSink.context, title, text);
        return;
    }
    // Shown later, so the click that asked for it has finished.
    QTimer::singleShot(0, [title, text] {
        if (DevicePasswordPrompter *prompter = DevicePasswordPrompter::installed())
            prompter->showWarning(title, text);
        else
            qWarning() << title << text;
    });
}
