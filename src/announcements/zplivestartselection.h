#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class ZpLiveStartSelection;
}

class QComboBox;

// The modal choice of a source device before a hub session starts without one. Entries may carry
// the device id they stand for; callers take the chosen device by that id (or by the index), never
// by searching the entry text for an address, which would match "10.0.0.1" inside "10.0.0.12".
class ZpLiveStartSelection final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZpLiveStartSelection)

public:
    explicit ZpLiveStartSelection(QWidget *parent = nullptr);
    ~ZpLiveStartSelection() override;

    void setMessage(const QString &message);
    // Appends the texts; an index of 0 or more makes that entry current.
    void addItems(const QStringList &texts, int index);
    // The same with the device id of each entry (texts and ids pair up by position).
    void addItems(const QStringList &texts, const QStringList &deviceIds, int index);
    QString currentText() const;
    int currentIndex() const;
    // The device id of the current entry; empty when it carries none.
    QString currentDeviceId() const;
    QComboBox *comboBox() const;

private:
    Ui::ZpLiveStartSelection *ui = nullptr;
};
