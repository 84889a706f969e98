/*
 * Runs a dialog with a message and one combo box, whose entries can carry a device id as item
 * data. Callers fill it, execute it and then read the current entry by index, id or text.
 */
#include "announcements/zplivestartselection.h"

#include "ui_zplivestartselection.h"

ZpLiveStartSelection::ZpLiveStartSelection(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ZpLiveStartSelection)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ZpLiveStartSelection::~ZpLiveStartSelection()
{
    delete ui;
}

void ZpLiveStartSelection::setMessage(const QString &message)
{
    ui->lbMsg->setText(message);
}

void ZpLiveStartSelection::addItems(const QStringList &texts, int index)
{
    addItems(texts, QStringList(), index);
}

void ZpLiveStartSelection::addItems(const QStringList &texts, const QStringList &deviceIds, int index)
{
    // Counted before appending, because index is relative to the new texts. With two entries
    // present and index 1, entry 3 becomes current. A text without a matching id gets an invalid
    // variant, and surplus ids are ignored.
    const int first = ui->cbSelect->count();
    for (qsizetype i = 0; i < texts.size(); ++i)
        ui->cbSelect->addItem(texts.at(i), i < deviceIds.size() ? QVariant(deviceIds.at(i)) : QVariant());
    if (index >= 0)
        ui->cbSelect->setCurrentIndex(first + index);
}

QString ZpLiveStartSelection::currentText() const
{
    return ui->cbSelect->currentText();
}

int ZpLiveStartSelection::currentIndex() const
{
    return ui->cbSelect->currentIndex();
}

QString ZpLiveStartSelection::currentDeviceId() const
{
    // An entry without an id holds an invalid variant, which converts to an empty string, as does
    // an empty box.
    return ui->cbSelect->currentData().toString();
}

QComboBox *ZpLiveStartSelection::comboBox() const
{
    return ui->cbSelect;
}
