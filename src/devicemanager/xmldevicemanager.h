#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "devicemanager/devicemanager.h"

class _AsyncFileAgent;
class ZpLiveHubActions;
struct _DatabaseDocument;
struct _ImportDataJob;

// Where bulk device creation takes its sockets from: preallocate makes up to count pooled
// sockets of a type (SocketManager::Tcp or ::Udp) and answers how many it made, 0 when it can
// make none.
struct BulkSocketPool
{
    int (*preallocate)(void *context, int type, quint16 count) = nullptr;
    void *context = nullptr;
};

// Fills the socket pools before many devices are made at once, so that the devices take their
// sockets from the pools instead of creating them one by one. Stops when the pool cannot make
// more and answers the number of devices served (count when nothing failed). The first form uses
// the program's socket manager.
quint16 createBulkSockets(quint16 count);
quint16 createBulkSockets(quint16 count, const BulkSocketPool &pool);

// The level of the manager chain that keeps the groups, devices and hubs in the scrambled
// database file "ZeloDesk_DB.xml" of the public folder. Reading and writing run on the file
// agent's thread, and so does the parse of the database a load reads; building the document,
// the parse of an import and every change of the lists run on the GUI thread. A file that does
// not read as a database is never lost: the manager keeps what it held, the load reports 3, and
// the next save moves the file aside before it writes. The hub level switches the document's
// hub section on (setHubsInDocument). GUI thread only.
class XmlDeviceManager : public DeviceManager
{
public:
    using DeviceInfoList = QList<Device::DeviceInfo *>;
    using GroupInfoList = QList<Group::GroupInfo *>;

    XmlDeviceManager();
    ~XmlDeviceManager() override;

    bool mayRead() override;
    bool mayWrite() override;
    // Whether any group's or device's info holds a change not yet saved.
    bool isDataModified() override;
    // Both start work that completes later on the GUI thread and answer false.
    bool processLoadData() override;
    bool processSaveData(bool immediate) override;

    // The document of the manager's lists as UTF-8 bytes; changes nothing.
    virtual QByteArray buildXmlData();
    // Appends the infos of a plain or scrambled document to the lists (groups and hubs both to
    // groups, in document order); a null list leaves its sections unread. The caller owns what
    // was appended. False, with nothing appended, for anything but a whole database document.
    virtual bool parseXmlData(const QByteArray &data, DeviceInfoList *devices, GroupInfoList *groups);
    // Both return at once; the work runs on a later pass of the GUI event loop. The import adds
    // what the manager does not hold yet (append true; only while writing is allowed) and reports
    // through onImportXmlDataProceedNotify; the export writes the lists as plain XML and reports
    // through onExportXmlDataFinishedNotify. Empty data or an empty path do nothing.
    void requestImportXmlData(const QByteArray &data, bool append);
    void requestExportXmlData(const QString &path);
    // What an import calls after every 50 items, and a load after each slice of its work, so the
    // window stays responsive; by default it processes the pending events. A null function
    // yields nothing.
    void setImportYield(void (*yield)(void *argument), void *argument);
    virtual void onImportXmlDataProceedNotify(int code, int devicesRead, int groupsRead,
        const pPendingResults &deviceResults, const pPendingResults &groupResults);
    virtual void onExportXmlDataFinishedNotify(int status, int deviceCount, int groupCount);

    static QString databaseFileName();
    // PUBLIC's folder (never the root) and the home folder, each with the file name.
    static QString publicPath();
    static QString homePath();
    // The database file to read: the public one, else the home one copied to the public folder
    // (read in place when the copy fails); empty when there is none.
    QString handleXmlFilePath();
    void loadFromXML();
    // Replaces the manager's content by the document; on false the content is unchanged. The
    // window runs (the import's yield) after each LoadSliceMs of the work. The load from the file
    // does the same with a document its worker has read.
    bool loadFromXmlData(const QByteArray &data);
    static constexpr int LoadSliceMs = 40;
    void asyncSaveXML();
    void _completeCallback(const QByteArray &data, int status, int operation, int tag);

    // Why the last load failed, naming the file; empty after a successful load, and after a save
    // that replaced the file.
    QString lastLoadError() const { return _lastLoadError; }
    // Where the next save moves the file that failed to load; empty after a successful load or
    // save.
    QString lastLoadAsidePath() const { return _lastLoadAsidePath; }
    // Why the last parseXmlData answered false.
    QString lastParseError() const { return _parseError; }

protected:
    void setHubsInDocument(bool on) { _hubsInDocument = on; }
    bool hubsInDocument() const { return _hubsInDocument; }
    // The infos the reader fills; the backend level gives record-backed ones.
    virtual Group::GroupInfo *newGroupInfo(bool hub);
    virtual Device::DeviceInfo *newDeviceInfo();
    // The queue the hubs of a loaded document report their membership changes to; none here.
    virtual ZpLiveHubActions *zpLiveHubActions();
    _AsyncFileAgent *fileAgent() const { return _agent; }

private:
    static void _completeEntry(void *context, const QByteArray &data, int status, int operation, int tag);
    static void _databaseReadEntry(void *context, const _DatabaseDocument &document, int status);
    void _databaseRead(const _DatabaseDocument &document, int status);
    // Appends the infos of the document's groups and devices (a null list gets none), in
    // document order, calling pace() after each; the caller owns them.
    template <typename Pace>
    void _makeInfos(const _DatabaseDocument &document, DeviceInfoList *devices, GroupInfoList *groups, Pace pace);
    void _installDocument(const _DatabaseDocument &document);
    void _loadFailed(const QString &reason);
    static void _importEntry(void *context, void *job);
    static void _processPendingEvents(void *);
    static void _exportEntry(void *context, void *path);
    void _importData(_ImportDataJob *job);
    // Adds a listed device to the group named by its whole group text and to the hub named by
    // its hub text; a text that lists several groups names none. Load and import read alike.
    void _joinNamedGroups(Device *device) const;
    void _exportData(QString *path);
    // Deletes the imports and exports not run yet, so none runs on a manager being destroyed.
    void _dropDeferredExchanges();
    // Puts the import or export off while a load or an import holds the loading guard; false
    // when none does and the caller goes on.
    bool _putOffExchange(void (*function)(void *context, void *data), void *data);

    // The values one write of the database file held of each listed group and device, by the
    // record's address; the writes end in the order they were queued.
    struct _WrittenRecords
    {
        QHash<const void *, QStringList> values;
    };
    _WrittenRecords _writtenRecords() const;
    // Marks saved the records that still hold what the write held; a change made while the
    // write ran stays a change, so that the next save takes it.
    void _commitWritten(const _WrittenRecords &written);

    _AsyncFileAgent *_agent = nullptr;
    QList<_WrittenRecords> _writesUnderWay;
    bool _hubsInDocument = false;
    QString _loadingPath;
    QString _lastLoadError;
    QString _lastLoadAsidePath;
    QString _parseError;
    void (*_importYield)(void *argument) = &XmlDeviceManager::_processPendingEvents;
    void *_importYieldArgument = nullptr;
    bool _importing = false;
};
