#pragma once

#include "content/slideshowuploadstatus.h"
#include "core/asyncfilecopy.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

class Device;
class QTableWidget;

namespace Ui {
class Slideshow;
}

// The signage playlist page: five preloaded items the devices carry themselves and the user's own
// pictures, videos and streams in playing order, for one device or a group. There is one playlist
// per user account, kept in the playlist folder with its "index.xml"; edits stay in the page until
// "Sync" writes the index and brings the media files into the folder. One page per process.
class Slideshow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Slideshow)

public:
    // Lets a group's page choose the device type before the page opens.
    class MultiTypeSelectionDelegate
    {
    public:
        virtual ~MultiTypeSelectionDelegate() = default;
        virtual int selectedDeviceType() = 0;
    };

    enum MediaType { UnknownMedia = -1, PictureMedia = 0, VideoMedia = 1 };

    static Slideshow *getInstance();

    // The folder defaults to the user's playlist folder; an empty folder makes a page that
    // reads, writes and deletes nothing.
    explicit Slideshow(QWidget *parent = nullptr);
    Slideshow(const QString &playlistFolder, QWidget *parent);
    ~Slideshow() override;

    static int mediaTypeOf(const QString &name);

    void resetPage(int deviceType, const QString &firmwareVersion);
    void setEditingEnabled(bool enabled);
    void addPlaylistRow(const QString &name, bool isStreaming);
    void relayoutPlaylistTable();
    void refreshConnectionLed();
    void detachDevice(Device *device);
    void detachAllDevices();
    // Drops every hold on a device that is being destroyed.
    void forgetDevice(QObject *gone);
    void setMultiTypeSelectionDelegate(MultiTypeSelectionDelegate *delegate);
    MultiTypeSelectionDelegate *multiTypeSelectionDelegate() const { return _typeSelectionDelegate; }

    // The playlist folder and index.
    QString playlistFolder() const { return _playlistFolder; }
    QString playlistFolderPrefix() const;
    QString indexPath() const;
    void writeIndex();
    void loadIndex();
    // Starts copying the media files not in the folder yet and deletes the folder's files the
    // playlist no longer names; true when nothing had to be copied.
    bool cleanUpFiles();

    // The upload that "Sync" starts once the copies are done, answering as startUpload does; set
    // by the signage upload.
    void setUploadStarter(std::function<int()> starter) { _startUpload = std::move(starter); }
    // Replaces the file and stream prompts (tests).
    void setFileChooser(std::function<QStringList(const QString &folder)> chooser) { _chooseFiles = std::move(chooser); }
    void setStreamPrompt(std::function<QString()> prompt) { _promptStream = std::move(prompt); }

    // The status line; status 1 (uploading) or 100 (copying) disables "Sync", any other
    // enables it.
    void showStatusText(const QString &text, bool error, int status);

    // Opens the page for one device: 0 when it may be shown, -1 for no device or one that is
    // not ready. The page shows the status view while any upload is active or ended.
    int openForDevice(Device *device, int handlerKind);
    // Opens the page for a group's devices of one device type (the installed type choice, the
    // only type, or the user's choice): 0 when it may be shown, -1 when no type can be chosen.
    int openForDevices(const QList<Device *> &devices, const QString &groupName, int handlerKind);
    // Shows the status of the device type: the summary, the current tab's table.
    void refreshUploadingStatusUI(const QList<UploadStatusGroup> &groups, int type);
    void updateScheduleButtons(int type);
    void updateGroupScheduleButtons(const UploadStatusGroup &group, int type);
    void showResetHistory(bool show);
    // The user's choice among the group's types; replaces the type dialog (tests).
    using TypeChooser = std::function<int(const QList<QPair<int, int>> &typeCounts)>;
    void setTypeChooser(TypeChooser chooser) { _chooseType = std::move(chooser); }

    // Binds the page to one device (kind: the handler kind of its reports) or to the devices
    // of a group, without opening anything.
    void setUploadTarget(Device *device, int handlerKind);
    void setUploadTargets(const QList<Device *> &devices, const QString &groupName, int handlerKind);
    // Connects the device's signals and the page's reply callback; false when it was attached.
    bool attachDevice(Device *device);
    // One job per target device in the signage queue: 0 when at least one was registered, 1 when
    // the media files are copied into the folder first (the upload goes on when the copy is
    // done), -1 when nothing started (access or password refused, every device busy or done).
    int startUpload(bool writeIndexFirst);
    // The device has a job that was queued or has ended: it gets no new one until the history
    // is cleared.
    static bool hasScheduledJob(const Device *device);
    // The status of every group, the unassigned devices and all devices, from the device
    // manager's devices and the signage queue's jobs.
    QList<UploadStatusGroup> collectUploadStatus(int *activeType) const;
    // The reply callback of the attached devices' handlers: only signage reports count.
    void uploadStatusCallback(
        const QString &text, bool error, int status, int cmd, int subopt, const QByteArray *data);
    QTimer *statusTimer() const { return _refreshTimer; }

signals:
    void myClose(const QString &name, bool accepted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnAddFile_clicked();
    void on_btnAddOnline_clicked();
    void on_btnDeleteFile_clicked();
    void on_twItems_itemSelectionChanged();
    void on_cb3_stateChanged(int state);
    void on_cb4_stateChanged(int state);
    void on_cb5_stateChanged(int state);
    void on_cbFullScrCtl_clicked(bool checked);
    void on_cbUploadingStatusGlobal_clicked(bool checked);
    void cellEnteredSlot(int row, int column);
    void ResetMouseWheelFlag();
    void duration_changed(int row, const QString &text);
    void copyProgress(const QString &source, int progress);
    void copyFinished();
    void slot_onTimeout();
    void on_btnUpload_clicked();
    void on_btnUploadingActEnqueue_clicked();
    void on_btnUploadingActCancel_clicked();
    void on_btnUploadingResetHistory_clicked();
    void on_btnCancel_clicked();
    void on_twUploadingStatus_currentChanged(int index);
    void g_connected();
    void g_disconnected();
    void activating();
    void slot_onIdleModeStateChanged();

private:
    // Why a file of that name cannot join the playlist.
    static QString unsendableNameText(const QString &path);
    void appendRow(const QPixmap &preview, const QString &name, bool isStreaming, const QString &duration,
                   bool framed);
    QPixmap previewFor(const QString &path, int kind, bool isStreaming) const;
    bool isStream(int row) const;
    QString rowName(int row) const;
    // The path a row's file has on disk, or empty when the name may not be used as one.
    QString filePathOf(const QString &name) const;
    bool isUploading(Device *device) const;
    void fillDeviceTable(QTableWidget *table, const UploadStatusGroup &group, int type);
    void fillGroupTable(const QList<UploadStatusGroup> &groups, int type);
    void showTypeMissing(int type);
    // The status groups the page's group name names, merged; when the name names none (a title
    // such as the whole list's), the share of every device that devices hold.
    UploadStatusGroup mergedGroup(const QList<UploadStatusGroup> &groups, const QList<Device *> &devices) const;
    UploadStatusGroup mergedGroup(const QList<UploadStatusGroup> &groups) const { return mergedGroup(groups, *_devices); }
    // Shows in red why the last startUpload started nothing, when it had a reason to give.
    void showUploadRefusal();
    void registerReplyCallback(Device *device);
    // Registers the device's job with the signage queue; true when the queue took it.
    bool queueJob(Device *device);
    // After jobs were queued: the status panel of the targets' devices, as "Sync" shows it.
    void showQueuedUpload();

    Ui::Slideshow *_ui;
    QTimer *_refreshTimer;
    QTimer _wheelTimer;
    Device *_device = nullptr;
    QString _lastFolder;
    QString _playlistFolder;
    bool _wheelScrolling = false;
    bool _skipSelectionChange = false;
    AsyncFileCopy _fileCopier;
    QString _groupName;
    QList<Device *> _groupDeviceList;
    QList<Device *> *_devices;
    QList<Device *> _attachedDevices;
    int _handlerKind = 0;
    int _lastDeviceType = 0;
    MultiTypeSelectionDelegate *_typeSelectionDelegate = nullptr;

    // Sources being copied now: their "_" targets are not leftovers.
    QStringList _copyTargets;
    QHash<QString, QString> _copyNames; // source -> its name in the folder
    std::function<int()> _startUpload;
    // Why the last startUpload started nothing; empty when it started or the user said no.
    QString _uploadRefusal;
    // The clean-up's deletions are under way (they let events through).
    bool _cleaningUp = false;
    std::function<QStringList(const QString &)> _chooseFiles;
    std::function<QString()> _promptStream;
    TypeChooser _chooseType;
};
