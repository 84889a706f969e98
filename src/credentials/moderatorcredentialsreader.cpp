// The credentials page learning an RFID reader: the user plugs it in while the page waits, the
// page shows what arrived, and a new reader joins the reader table, its button and register.

#include "credentials/moderatorcredentialsui.h"

#include <QDebug>

#include "core/messages.h"
#include "credentials/credentiallists.h"
#include "credentials/rfidloginregisters.h"
#include "credentials/rfidreaderactionsbutton.h"
#include "mainwindow/customwindow.h"
#include "ui_moderatorcredentialsui.h"

namespace {

// Pages of stkInit, which count only while stkContent is on its page 0, and the fixed heights of
// frmBase that go with them.
constexpr int kDetectPage = 1;
constexpr int kSummaryPage = 2;
constexpr int kDetectHeight = 200;
constexpr int kSummaryHeight = 230;

QString catalogueText(int id)
{
    return Messages::getInstance()->get(id);
}

} // namespace

void ModeratorCredentialsUI::_hidEntry(void *context, int kind, const QStringList &reader)
{
    static_cast<ModeratorCredentialsUI *>(context)->onHidDeviceEvent(kind, reader);
}

void ModeratorCredentialsUI::setReaderHook(bool on)
{
    // Two links are set: the window calls the registers, and the registers call this page. There
    // is room for one listener, so a page that switches the hook on takes it from the one before.
    // The context is a raw pointer and must be withdrawn before the page is destroyed.
    RfidLoginRegisters &registers = RfidLoginRegisters::instance();
    CustomWindow *window = CustomWindow::instance();
    if (on) {
        registers.function = &ModeratorCredentialsUI::_hidEntry;
        registers.context = this;
        if (window) {
            window->hidEventCallback = &RfidLoginRegisters::hidEventCallback;
            window->hidEventContext = &registers;
        }
        return;
    }
    // Only the page that listens takes the hook away.
    if (registers.context != this)
        return;
    registers.function = nullptr;
    registers.context = nullptr;
    if (window) {
        window->hidEventCallback = nullptr;
        window->hidEventContext = nullptr;
    }
}

bool ModeratorCredentialsUI::isWaitingForReader() const
{
    // The hook itself is the waiting mark, so there is no separate flag to keep in step.
    return RfidLoginRegisters::instance().context == this;
}

void ModeratorCredentialsUI::on_lbAddAnother_linkActivated(const QString &)
{
    _pollTimer.stop();
    ui->stkContent->setCurrentIndex(0);
    ui->frmBase->setFixedHeight(kDetectHeight);
    // This also runs from the summary page when the reader was already known; setting the hook a
    // second time changes nothing.
    setReaderHook(true);
    ui->stkInit->setCurrentIndex(kDetectPage);
    ui->lbDetectMsg->setText(catalogueText(293));
    ui->lbDetectTitle->setText(catalogueText(294));
    ui->btnOk->hide();
    ui->btnCancel->show();
    ui->lbStatusMsg->hide();
}

void ModeratorCredentialsUI::slot_rfidReaderActionsSubmitNew()
{
    on_lbAddAnother_linkActivated(QString());
}

void ModeratorCredentialsUI::onHidDeviceEvent(int kind, const QStringList &reader)
{
    // The hook stays on while the summary is shown, so a further reader plugged in then replaces
    // the pending one. At least four fields are needed because at() below does not check its
    // index.
    if (_mode != kModeRfidLogin || kind != 0 || ui->stkContent->currentIndex() != 0 || reader.size() < 4)
        return;
    _pendingReader.clear();
    const QString &type = reader.at(0);
    const QString &vendorId = reader.at(1);
    const QString &productId = reader.at(2);
    const QString &description = reader.at(3);

    bool known = false;
    for (const RfidReaderRecord &record : loadReaderRegister()) {
        qDebug() << "checkDuplication" << record.value(0) << record.value(1) << record.value(2);
        // Type, vendor ID and product ID identify a reader; one that differs only in its
        // description counts as known.
        if (record.value(0) == type && record.value(1) == vendorId && record.value(2) == productId) {
            known = true;
            break;
        }
    }
    ui->gbInfoSummary->setTitle(catalogueText(known ? 296 : 295));
    // An empty _pendingReader tells on_btnOk_clicked that there is nothing to add and that it
    // should go back to waiting.
    if (!known)
        _pendingReader = reader.mid(0, 4);
    ui->lbInfoDeviceType->setText(catalogueText(91) + QStringLiteral(": ") + type);
    ui->lbInfoDescription->setText(catalogueText(235) + QStringLiteral(": ") + description);
    ui->lbInfoVid->setText(tr("Vendor ID") + QStringLiteral(": ") + vendorId);
    ui->lbInfoPid->setText(tr("Product ID") + QStringLiteral(": ") + productId);
    ui->frmBase->setFixedHeight(kSummaryHeight);
    ui->stkInit->setCurrentIndex(kSummaryPage);
    ui->btnOk->setText(catalogueText(known ? 208 : 205));
    ui->btnOk->setIcon(QIcon());
    ui->btnOk->show();
    // A disconnect on the table page may have left the button disabled, yet adding a reader needs
    // no device.
    ui->btnOk->setEnabled(true);
}

void ModeratorCredentialsUI::on_btnOk_clicked(bool)
{
    qDebug() << "on_btnOk_clicked";
    if (ui->stkContent->currentIndex() == 0 && ui->stkInit->currentIndex() == kSummaryPage) {
        if (_pendingReader.isEmpty()) {
            on_lbAddAnother_linkActivated(QString());
            return;
        }
        // Taking the record out of the member leaves nothing pending, so the same reader is not
        // added twice.
        const RfidReaderRecord reader = std::exchange(_pendingReader, {});
        appendRfidReaderRow(reader, ui->tbRfidReader);
        const QString entry = readerEntryText(reader);
        ui->btnRfidReadersActions->addItem(entry, entry);
        // If the register cannot be written the user is warned, but the new row and the button's
        // entry stay on the page.
        if (!saveTableToRegister(ui->tbRfidReader, TableTypeReader))
            warnLater(catalogueText(290), catalogueText(312));
        updateButtons();
        showTablePage();
    }
    if (ui->stkContent->currentIndex() == 1)
        on_btnUpload_clicked();
}

void ModeratorCredentialsUI::on_btnBack_clicked(bool)
{
    showTablePage();
}

void ModeratorCredentialsUI::slot_rfidReaderActionsItemDelete(const QString &entry)
{
    // The entry is read by position, and a missing field becomes an empty string. The description
    // appears only in the question; the row is found by the first three fields.
    const QStringList fields = entry.split(QLatin1Char(','));
    const QString type = fields.value(0);
    const QString vendorId = fields.value(1);
    const QString productId = fields.value(2);
    const QString description = fields.value(3);
    const QString question = catalogueText(78) + QStringLiteral("\n\n") + catalogueText(91) + QStringLiteral(": ") + type
        + QStringLiteral("\n") + tr("Vendor ID") + QStringLiteral(": ") + vendorId + QStringLiteral("\n")
        + tr("Product ID") + QStringLiteral(": ") + productId + QStringLiteral("\n") + catalogueText(235)
        + QStringLiteral(": ") + description;
    if (askYesNo(catalogueText(290), question) == QMessageBox::No)
        return;
    const int row = findReaderRow(type, vendorId, productId);
    // An entry without a row removes nothing, yet the table is still saved and the button
    // refilled.
    if (row >= 0)
        ui->tbRfidReader->removeRow(row);
    if (!saveTableToRegister(ui->tbRfidReader, TableTypeReader))
        warnLater(catalogueText(290), catalogueText(312));
    updateButtons();
    // The button is refilled from the register and not from the table, so after a failed save it
    // shows what is stored.
    fillRfidReaderButton(loadReaderRegister(), ui->btnRfidReadersActions);
}
