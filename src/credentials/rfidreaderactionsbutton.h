#pragma once

#include <QList>
#include <QPair>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidgetAction>

#include "widgets/listmenubutton.h"

class QVBoxLayout;

namespace __ModeratorCredentialsUI {

// Who hears that a reader's delete control was clicked.
struct DeleteNotification
{
    void (*function)(void *context, const QString &id) = nullptr;
    void *context = nullptr;
};

// The drop-down content of the reader button: the readers (id, text) in insertion order, built
// into one scrolling panel at every opening.
class _RfidReaderActionsLayout final : public ListMenuButton::CustomLayout
{
public:
    void setupMenu(QMenu *menu) override;
    void addEntry(const QString &id, const QString &text) override;
    void clearEntries() override { entries.clear(); }
    int itemCount() const override { return int(entries.size()); }
    // Empty for an index out of range.
    QString itemText(int index) const override;

    QList<QPair<QString, QString>> entries;
    DeleteNotification deleteNotification;
};

// One reader row: a flat button with a delete control that shows while the pointer is over it.
class _RfidReaderActionsItem final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_RfidReaderActionsItem)

public:
    _RfidReaderActionsItem(const QString &id, const QString &text, QWidget *parent = nullptr);

    QPushButton *deleteControl() const { return _delete; }

Q_SIGNALS:
    void sig_onDelete(QString id);

public Q_SLOTS:
    void slot_onClicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *_delete = nullptr;
};

// The scrolling panel of rows above the "New RFID Reader" row.
class _RfidReaderActionsWidget final : public QScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_RfidReaderActionsWidget)

public:
    _RfidReaderActionsWidget();

    // Puts a reader row on top of the list, the divider above New once readers are listed.
    void addRow(_RfidReaderActionsItem *row);
    QPushButton *newButton() const { return _new; }
    QVBoxLayout *rows() const { return _rows; }

Q_SIGNALS:
    void sig_onClicked(QString id);
    void sig_onDelete(QString id);

public Q_SLOTS:
    void slot_onClicked(bool checked);

private:
    QVBoxLayout *_rows = nullptr;
    QPushButton *_new = nullptr;
};

// The drop-down's one action, holding the panel.
class _RfidReaderActionsAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(_RfidReaderActionsAction)

public:
    explicit _RfidReaderActionsAction(QObject *parent);

    _RfidReaderActionsWidget *panel() const { return _panel; }
    DeleteNotification deleteNotification;

public Q_SLOTS:
    void slot_onClicked(const QString &id);
    void slot_onDelete(const QString &id);

private:
    _RfidReaderActionsWidget *_panel = nullptr;
};

} // namespace __ModeratorCredentialsUI

// The drop-down button of the RFID readers of a device's reader list: a counted caption, one row
// per reader with a delete control under the pointer, and "New RFID Reader" at the bottom. It
// tells the page which reader to delete (by the id it was given) and when to submit a new one.
class RfidReaderActionsButton final : public ListMenuButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RfidReaderActionsButton)

public:
    static constexpr int MaxMenuWidth = 400;
    static constexpr int RowHeight = 22;

    explicit RfidReaderActionsButton(QWidget *parent = nullptr);

    void addItem(const QString &id, const QString &text);
    void clearItems();
    int itemCount() const;
    QSize menuSize() const override;
    QPoint menuPosition() const override;

Q_SIGNALS:
    void itemDelete(QString id);
    void submitNew();

public Q_SLOTS:
    void slot_onItemSelected(const QString &id);

private:
    static void deleteEntry(void *context, const QString &id);
    void updateCaption();
    __ModeratorCredentialsUI::_RfidReaderActionsLayout *readers() const;
};

// Shows the readers (each: type, vendor ID, product ID, description) in the button.
void fillRfidReaderButton(const QList<QStringList> &readers, RfidReaderActionsButton *button);
