#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

#include "command/interface/interactivecmdhandler.h"
#include "core/timercallbackfactory.h"
#include "device/device.h"

class QTableWidget;
class QTableWidgetItem;

namespace __ZpAlertUI {

// What a panel shows, as the announcements page's Activity column says it: offline, unavailable,
// idle, or playing (with the first announcement kept with the device).
QPair<QString, QColor> activityOf(const Device &device);

// A row's cell, reached through its table: the cell a delegate was made for, while it still
// stands where it stood (rows move with sorting, and a cleared table deletes them).
class RowCell
{
public:
    RowCell() = default;
    RowCell(QTableWidget *table, QTableWidgetItem *item);

    QTableWidgetItem *item() const;

private:
    QPointer<QTableWidget> _table;
    QTableWidgetItem *_item = nullptr;
    QPersistentModelIndex _index;
};

// Keeps a row's LED, Room Name and Activity cells current as the device's values change. The
// device owns it.
class InfoRefreshDelegate final : public Device::InfoRefreshDelegate
{
public:
    explicit InfoRefreshDelegate(Device *device);
    Q_DISABLE_COPY_MOVE(InfoRefreshDelegate)

    void bind(const RowCell &cell, int index);
    void refreshed(const QString &text, int index) override;

private:
    void _refreshLed(QTableWidgetItem *item) const;
    void _refreshActivity() const;
    QTableWidgetItem *_cellOf(int index) const;

    Device *_device = nullptr;
    QList<QPair<RowCell, int>> _cells;
};

// The row's reply listener for the announcement commands (87) and the feature-list query (105):
// the Activity after a download, an upload or a newly known feature list, and the outcome of
// Show and Hide in the Status cell, blue or red, cleared a while after the last one. The device
// owns it.
class UpdateActivityAndStatusDelegate final : public InteractiveCmdHandler::ReplyListener
{
public:
    static constexpr int StatusClearMs = 10000;

    UpdateActivityAndStatusDelegate(Device *device, const RowCell &activity, const RowCell &status,
                                    int clearMs = StatusClearMs);
    ~UpdateActivityAndStatusDelegate() override;
    Q_DISABLE_COPY_MOVE(UpdateActivityAndStatusDelegate)

    void onReport(const QString &message, bool error, int status, int cmd, int subopt,
                  const QByteArray *data) override;

    // Puts a text of the page's own into the Status cell, as a report would.
    void showStatus(const QString &text, bool failed);

private:
    static void _clearEntry(void *context);
    void _refreshActivity() const;

    Device *_device = nullptr;
    RowCell _activity;
    RowCell _status;
    int _clearMs = StatusClearMs;
    std::unique_ptr<TimerCallbackFactory::TimerCallbackHandler> _clearTimer;
};

} // namespace __ZpAlertUI
