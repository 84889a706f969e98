#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

#include "core/timercallback.h"

class Device;
class QRadioButton;
class QVBoxLayout;

namespace Ui {
class DuplicateListUI;
}

// The addresses of one duplicate set's records, one label each.
class _DeviceIpWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceIpWidget)

public:
    explicit _DeviceIpWidget(QWidget *parent = nullptr);

    void setDevices(const QList<Device *> &devices, quint32 key);
    quint32 key() const { return _key; }

private:
    QVBoxLayout *_layout = nullptr;
    quint32 _key = 0;
};

// One radio button per record of a duplicate set, labelled with the record's groups; the checked
// one is the record to keep. A set whose records agree offers only its first record, greyed out.
class _DeviceSelectWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_DeviceSelectWidget)

public:
    explicit _DeviceSelectWidget(QWidget *parent = nullptr);

    void setDevices(const QList<Device *> &devices, quint32 key, bool singleChoice);
    quint32 key() const { return _key; }
    const QList<Device *> &devices() const { return _devices; }
    int selectedIndex() const { return _selected; }

public Q_SLOTS:
    void slot_clicked(bool checked);

private:
    QVBoxLayout *_layout = nullptr;
    quint32 _key = 0;
    QList<Device *> _devices;
    int _selected = -1;
};

// The choice of the record to keep in every duplicate set, for the main window's merge of
// duplicate records: sets whose records disagree about their groups first, then the sets whose
// records agree. Rows go in one per pass of the event loop; the buttons wait for the last one.
class DuplicateListUI final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicateListUI)

public:
    using DeviceList = QSharedPointer<QList<Device *>>;
    using DuplicateSets = QMap<quint32, DeviceList>;

    explicit DuplicateListUI(QWidget *parent = nullptr);
    ~DuplicateListUI() override;

    void setDuplicates(const DuplicateSets &conflicting, const DuplicateSets &consistent);
    // Set key -> the one record to keep; set key -> the set's other records.
    DuplicateSets keptDevices() const;
    DuplicateSets discardedDevices() const;

    bool isLoading() const;

private Q_SLOTS:
    void on_btnApply_clicked(bool checked);
    void on_btnCancel_clicked(bool checked);

private:
    static void _rowEntry(void *context);
    void _writeNextRow();
    void _writeRow(quint32 key, const QList<Device *> &devices, bool singleChoice);
    void _finishLoading();
    QList<_DeviceSelectWidget *> _selectWidgets() const;

    std::unique_ptr<Ui::DuplicateListUI> _form;
    DuplicateSets _conflicting;
    DuplicateSets _consistent;
    DuplicateSets::const_iterator _position;
    bool _inConsistent = false;
    int _rowsWritten = 0;
    TimerCallback _rowTimer;
};
