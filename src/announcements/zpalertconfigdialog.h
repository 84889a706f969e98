#pragma once

#include <QList>
#include <QWidget>

#include "devopt/devicexmldata.h"

namespace Ui {
class ZpAlertConfigDialog;
}

// The editor of one saved announcement, shown by the announcements page inside its light box and
// reused for every edit. Apply checks, in this order, that the trimmed name is not empty, that the
// trimmed message is not empty, and that no other entry of the list has exactly this name (the
// edited entry's own position is skipped; letter case counts); the first failure shows one
// warning and leaves the editor open, success emits accept() and hides the editor unless the
// receiver of accept() could not take the record and called keepOpen(). It never writes the
// file itself. Warnings go through warningSink when one is set, else to the device
// manager's prompter on a later pass of the event loop.
class ZpAlertConfigDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZpAlertConfigDialog)

public:
    struct WarningSink
    {
        void (*function)(void *context, const QString &title, const QString &text) = nullptr;
        void *context = nullptr;
    };

    explicit ZpAlertConfigDialog(QWidget *parent = nullptr);
    ~ZpAlertConfigDialog() override;

    // Shows list[index], or a default announcement when index is out of range (-1 for a new one).
    void setData(int index, const QList<DevDef::DEVICE_ALERT_MSG> &list);
    DevDef::DEVICE_ALERT_MSG data() const;
    int editIndex() const { return _editIndex; }
    // Called by the receiver of accept() that could not keep the record: the editor stays open
    // with what was typed.
    void keepOpen() { _keptOpen = true; }

    WarningSink warningSink;

Q_SIGNALS:
    void accept();
    void reject();

public Q_SLOTS:
    void on_btnOk_clicked(bool checked = false);
    void on_btnCancel_clicked(bool checked = false);
    void on_teMessage_textChanged();

private:
    void _warn(int messageId);

    Ui::ZpAlertConfigDialog *ui = nullptr;
    int _editIndex = -1;
    QList<DevDef::DEVICE_ALERT_MSG> _list;
    bool _keptOpen = false;
};
