#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "credentials/credentiallists.h"
#include "device/device.h"
#include "widgets/irbutton.h"
#include "widgets/mytablewidget.h"

class InsertRemovePanel;
class LineEditItemDelegate;
class WindowPrompter;

class Ui_ModeratorCredentialsUI;

namespace __ModeratorCredentialsUI {

// The row filter of the credential table: every cell searched, letter case ignored, empty rows
// kept visible, and no new pass when only the row count changes.
class _ItemDisplayFilter final : public MyTableWidget::ItemDisplayFilter
{
public:
    explicit _ItemDisplayFilter(const QString &text)
        : text(text)
    {
    }

    bool acceptsColumn(int, int) const override { return true; }
    bool filterOnCountChange() const override { return false; }
    Qt::CaseSensitivity caseSensitive() const override { return Qt::CaseInsensitive; }
    bool keepBlankRows() const override { return true; }
    QString filterText() const override { return text; }

    QString text;
};

} // namespace __ModeratorCredentialsUI

// The page on which the administrator edits, for one device or for several at once, either the
// moderator credentials (mode 0: names and passwords) or the RFID login list (mode 1: readers and
// tag IDs). The device manager page makes it once, opens it with openForDevice or openForDevices
// and shows it; it hides it again on myClose("ModeratorCredentials", false). In RFID mode the
// reader and tag lists are also kept in the two register files between openings. Message boxes
// and file dialogs go through the page's prompter. Passwords and list texts are never logged.
// GUI thread only.
class ModeratorCredentialsUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeratorCredentialsUI)
    friend class tst_ModeratorCredentialsDevice;

public:
    enum OperationState {
        StateIdle = 0,
        StateFirstLoad = 1,
        StateUploading = 2,
        StateLoading = 3,
        StateRemoving = 4,
    };

    static constexpr int kModeModerators = 0;
    static constexpr int kModeRfidLogin = 1;
    // Import files larger than this are refused: a credential list is a few hundred kilobytes.
    static constexpr qint64 kMaxImportBytes = 4 * 1024 * 1024;

    explicit ModeratorCredentialsUI(QWidget *parent = nullptr);
    ~ModeratorCredentialsUI() override;

    void openForDevice(Device *device, int mode);
    void openForDevices(const QList<Device *> &devices, int mode);

    // The list text and its reading (see credentiallists.h). merge adds the records that are
    // new and counts them; otherwise the lists are replaced.
    QString buildCredentialsText() const;
    void parseCredentialsText(const QString &text, bool merge, ImportCounts *counts = nullptr);
    int findReaderRow(const QString &type, const QString &vendorId, const QString &productId) const;
    int findCredentialRow(int excludedRow, int column, const QString &value) const;
    bool exportToFile();

    // The status line; the message clears after ticks poll ticks (halved in RFID mode), -1 never.
    void showStatusMessage(const QString &text, bool isError, int ticks);
    // Paints valid, invalid and empty rows, writes the total; true when there is no invalid and at
    // least one valid row.
    bool refreshTableState(int *validOut = nullptr, int *invalidOut = nullptr);
    void updateButtons();
    void setEditingLocked(bool locked);
    void setDeviceActionsEnabled(bool on);
    bool isCredentialsActionEnabled(int id) const;
    bool isCredentialsActionVisible(int id) const;
    void showTablePage();
    // Offers to save changes (mode 0) or writes the registers (mode 1) when the lists changed.
    void doSave();
    QMessageBox::StandardButton askYesNo(const QString &title, const QString &text);
    void clearFilter();
    // The poll timer; its tick also counts the status line down.
    void startPolling();

    Ui_ModeratorCredentialsUI *form() const { return ui; }
    int mode() const { return _mode; }
    Device *device() const { return _device; }
    // The devices of several-device mode that are still there.
    QList<Device *> devices() const;
    bool isForSeveralDevices() const { return _severalDevices; }
    QString registeredText() const { return _registeredText; }
    int statusCountdown() const { return _statusCountdown; }
    OperationState operationState() const { return _state; }
    QTimer *pollTimer() { return &_pollTimer; }
    InsertRemovePanel *rowControl() const { return _rowControl; }

    // The boxes and file dialogs; null uses the device manager page's, or the real ones.
    void setPrompter(WindowPrompter *prompter) { _prompter = prompter; }
    WindowPrompter *prompter() const;
    // The poll periods of mode 0 and mode 1; tests shorten them.
    void setPollIntervals(int moderatorsMs, int rfidMs);

    // The reports of MODERATOR_CREDENTIAL from the single device the page is open for.
    void deviceReplyCallback(const QString &message, bool isError, int status, int cmd, int subopt,
                             const QByteArray *data);
    // A reader plugged in (kind 0) or removed (1) while the page waits for one: type, "0x" vendor
    // ID, "0x" product ID, description.
    void onHidDeviceEvent(int kind, const QStringList &reader);
    // Starts waiting for a reader to be plugged in (the link text is not used). Not a slot: the
    // form has no link label of that name.
    void on_lbAddAnother_linkActivated(const QString &link);
    // Whether the page is the one listening for readers now.
    bool isWaitingForReader() const;
    // RFID login lists travel on the legacy path only, which the device picks for them whichever
    // handler it prefers; false for a device without a handler for them.
    static bool takesRfidLoginLists(const Device *device);

Q_SIGNALS:
    void myClose(QString sender, bool isOK);

public Q_SLOTS:
    void timer_timeout();
    void g_disconnected();
    void g_connected();
    void slot_onIdleModeStateChanged();
    void on_btnCancel_clicked();
    void on_btnOpen_clicked();
    void on_btnSave_clicked();
    void on_btnUpload_clicked();
    void on_btnLoadFromDevice_clicked();
    void on_btnRemoveFromDevice_clicked();
    void on_leFilter_textChanged(const QString &text);
    void slot_beforeEdit(int row, const QString &text);
    void slot_afterEdit(int row, const QString &text);
    void slot_editError(int row, const QString &text, int error);
    void slot_rowCtlOperations(IrButtonType type, Qt::Orientation orientation, int index);
    void cellPressed(int row, int column);
    void slot_editCurrent();
    void slot_editNext();
    void slot_rowDisplayContextChanged();
    void slot_rfidMenuActionsItemSelected(const QString &key);
    void slot_rfidReaderActionsItemDelete(const QString &id);
    void slot_rfidReaderActionsSubmitNew();
    void slot_incommingData(const QByteArray &data);
    void on_btnBack_clicked(bool checked);
    void on_btnOk_clicked(bool checked);
    void on_btnClose_clicked(bool checked);
    void focusFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void openPage(const QList<Device *> &devices, int mode);
    void setUpMode();
    void loadRegisters();
    bool writeRegisters();
    int editorColumn() const;
    // Enter on a cell: the next row's editor, unless the cell holds a duplicate tag.
    void enterReleased();
    void openEditor(const QModelIndex &index);
    void setCurrentCell(int row, int column);
    void setCellText(int row, int column, const QString &text);
    void placeRowControlLater();
    void warnLater(const QString &title, const QString &text);
    void importFile();
    static int refuseUnsendable(void *context, int row, const QString &text);
    static bool enabledEntry(void *context, int id);
    static bool visibleEntry(void *context, int id);

    // The device side (moderatorcredentialsdevice.cpp).
    static void _replyEntry(void *context, const QString &message, bool isError, int status, int cmd, int subopt,
                            const QByteArray *data);
    void bindDevice(Device *device);
    void releaseDevice();
    // The single device has left the manager: the page ends what was under way on it and offers
    // nothing that needs it.
    void deviceUninstalled(Device *device);
    void deviceLeft();
    void showDeviceGone();
    // Settings access for the single device; false when refused or the device went meanwhile.
    bool requestDeviceAccess();
    // The password prompt for the page's devices; the ones still there when it was granted.
    bool promptForDevices(QList<QPointer<Device>> *granted);
    // Sends the operation (0 upload, 1 remove or clear) to one device in the page's mode.
    // False when the device has no handler for the lists: nothing was sent.
    bool sendOperation(Device *device, int operation, const QByteArray &text);
    // The operation on the single device after settings access, or on every device of the page
    // after one password prompt, the page closed first.
    void runOperation(int operation, const QByteArray &text);
    // Settings access granted and the device takes the page's lists.
    bool mayStartOnDevice();
    // A final report ends the operation: editing unlocked, the state idle.
    void endOperationOn(bool final);
    void setConnectionLed(const char *image);
    void restartPoll(int msecs);

    // The reader detection (moderatorcredentialsreader.cpp).
    static void _hidEntry(void *context, int kind, const QStringList &reader);
    void setReaderHook(bool on);

    Ui_ModeratorCredentialsUI *ui = nullptr;
    QTimer _pollTimer;
    QPointer<Device> _device;
    // Guarded: a device may leave the manager while the page is open.
    QList<QPointer<Device>> _devices;
    InsertRemovePanel *_rowControl = nullptr;
    int _statusCountdown = -1;
    QString _registeredText;
    // The moderator list of the upload under way, registered once the device has taken it.
    QString _uploadedText;
    int _currentRow = -1;
    int _currentColumn = -1;
    int _mode = kModeModerators;
    OperationState _state = StateIdle;
    bool _severalDevices = false;
    bool _filterHovered = false;
    bool _reopenPending = false;
    bool _editNextPending = false;
    // Invalid rows found by the last refreshTableState.
    int _invalidRows = 0;
    QStringList _pendingReader;

    LineEditItemDelegate *_nameEditor = nullptr;
    LineEditItemDelegate *_passwordEditor = nullptr;
    WindowPrompter *_prompter = nullptr;
    int _pollIntervalMs[2] = {2000, 4000};
};
