/*
 * Sets up a signed-in user and a simulated backend, then lets a device manager load and save
 * against them while its hooks are recorded. The fixture writes the backend's address into the
 * settings, fills the session records and registers them as the session provider. The manager's
 * hooks append short texts to a log, and a wait runs the event loop until the wanted text turns
 * up. Settings, provider and distinct buffer are shared by the whole process, so two fixtures
 * alive at once would overwrite each other's values.
 */
#pragma once

#include <QStringList>
#include <QTest>

#include <memory>

#include "core/keyvaluetext.h"
#include "core/mysetting.h"
#include "devicemanager/datastoragedevicemanager.h"
#include "devicemanager/datastoragesession.h"
#include "storage/datasetdistinctbuffer.h"
#include "storage/support/backendfixture.h"

// The sign-in as the login side would hand it over.
class TestSession final : public DataStorageSessionProvider
{
public:
    QSharedPointer<const SessionRecord> sessionInfo() const override { return session; }
    QSharedPointer<const ServiceRecord> systemInfo() const override { return service; }

    // A KeyValueText with base64 values, as the service sends its settings and class maps.
    static QString base64Pairs(const QList<QPair<QByteArray, QByteArray>> &pairs)
    {
        // The values go in as plain bytes; the base64 form comes from the flag given to toString
        // below, so callers must not encode them first.
        KeyValueText text;
        for (const auto &[key, value] : pairs)
            text.pairs.insert(key, value);
        return text.toString(true);
    }

    QSharedPointer<SessionRecord> session;
    QSharedPointer<ServiceRecord> service;
};

// A backend manager that writes its hooks into a call log ("loadBegin:1", "loadFinished:8"), the
// yields of a load into their own log, and deletes what it lists when it goes.
class BackendManager final : public DataStorageDeviceManager
{
public:
    BackendManager() { setPollInterval(600000); }
    // Clearing happens here and not in a base destructor, because the hook overrides and the logs
    // they write to exist only until this body has ended.
    ~BackendManager() override { clearAll(); }

    void onLoadDataBegin(int mode) override { calls.append(QStringLiteral("loadBegin:%1").arg(mode)); }
    void onLoadDataFinished(int result) override { calls.append(QStringLiteral("loadFinished:%1").arg(result)); }
    void onSaveDataBegin(int mode) override { calls.append(QStringLiteral("saveBegin:%1").arg(mode)); }
    void onSaveDataPartiallyFinished(int result) override { calls.append(QStringLiteral("savePartly:%1").arg(result)); }
    void onSaveDataFinished(int result) override { calls.append(QStringLiteral("saveFinished:%1").arg(result)); }
    void onUserDataUpdateFinished(int, int status) override { calls.append(QStringLiteral("userData:%1").arg(status)); }
    void onDatabaseSyncRequired() override { calls.append(QStringLiteral("syncRequired")); }
    void onDatabaseSessionExpired() override { calls.append(QStringLiteral("sessionExpired")); }
    void onDatabaseConnectionDown() override { calls.append(QStringLiteral("connectionDown")); }

    bool waitFor(const QString &call, int timeoutMs = 20000)
    {
        // An entry that is already in the log satisfies the wait at once, so a caller waiting for
        // a new event has to clear calls first, as loadAndWait does.
        if (QTest::qWaitFor([&] { return calls.contains(call); }, timeoutMs))
            return true;
        qWarning() << "no" << call << "in" << calls;
        return false;
    }
    void load() { startLoadTimer(0); }
    bool loadAndWait(const QString &finish = QStringLiteral("loadFinished:0"))
    {
        // Without this a "loadFinished:0" left by an earlier load would end the wait before the
        // new load has run.
        calls.clear();
        load();
        return waitFor(finish);
    }

    QStringList calls;
    QList<QPair<int, int>> yields; // kind, counter
    // Runs parallel to yields: entry i holds what isLoadingData() said at the yield in entry i.
    QList<bool> guardedYields;

protected:
    void yieldDuringLoad(int kind, int counter) override
    {
        // Both logs are written before the base method runs, so they show the state in which the
        // yield began and not what happened during it.
        yields.append({kind, counter});
        guardedYields.append(isLoadingData());
        DataStorageDeviceManager::yieldDuringLoad(kind, counter);
    }
};

// A simulated backend with one user, the settings that point the manager at it and the session
// the login side would have made. The password and the token must never reach the log.
class BackendManagerFixture
{
public:
    static constexpr const char *Password = "pw-Medlar-2231";

    explicit BackendManagerFixture(const QString &classMap)
    {
        // The user must carry the same name and password as the session record below, or the
        // sign-in data would not match the backend's user.
        backend.backend->addUser(QStringLiteral("alice"), QLatin1String(Password), QStringLiteral("3"));
        auto *settings = MySetting::getInstance();
        settings->set(QStringLiteral("EnableBackendServer"), QStringLiteral("True"));
        settings->set(QStringLiteral("BackendServerIp"), backend.host());
        settings->set(QStringLiteral("BackendServerPort"), QString::number(backend.port()));
        session.session = QSharedPointer<DataStorageSessionProvider::SessionRecord>::create();
        // The two names differ in case only. The backend's user, the owner of the records below
        // and the token lookup in leaks() all use the lower-case one.
        session.session->loginName = QStringLiteral("Alice");
        session.session->userName = QStringLiteral("alice");
        session.session->password = QLatin1String(Password);
        session.service = QSharedPointer<DataStorageSessionProvider::ServiceRecord>::create();
        session.service->serviceSettings = TestSession::base64Pairs(
            {{"Version", "1.1"}, {"Protocol", "1"}, {"Api", "1"}, {"MaxReqSize", "64000"}, {"MaxFileSize", "1"}});
        session.service->classMaps = TestSession::base64Pairs({{"Class3Map", classMap.toUtf8()}});
        // The provider is handed over as a plain pointer to a member, so it has to be taken back
        // before this object goes.
        setDataStorageSessionProvider(&session);
        DataSetDistinctBuffer::instance().reset({});
    }
    ~BackendManagerFixture()
    {
        // The body of a destructor runs before the members are destroyed, so the provider is unset
        // while session still exists.
        setDataStorageSessionProvider(nullptr);
        DataSetDistinctBuffer::instance().reset({});
        // Only the switch is turned back; the address and port stay in the settings until the next
        // fixture writes its own.
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), QStringLiteral("False"));
    }
    BackendManagerFixture(const BackendManagerFixture &) = delete;
    BackendManagerFixture &operator=(const BackendManagerFixture &) = delete;

    bool isReady() const { return backend.isReady(); }
    SimulatedBackend &server() { return *backend.backend; }

    // The log lines that gave a secret away, the log cleared.
    QStringList leaks() const
    {
        // The token is asked for at the time of the call. Taking the lines also empties the log,
        // so a second call reports only what was logged since the first.
        return BackendFixture::takeLeaks({QLatin1String(Password), backend.backend->tokenOf(QStringLiteral("alice"))});
    }

    static SimulatedBackend::Record group(const QString &name, const QString &dn, const QString &extension = QString())
    {
        // group("Lab", "4") gives the description "Lab room". Without an extension the field is
        // still sent, with an empty value.
        return {QStringLiteral("Group"),
                {{"group_name", name}, {"description", name + " room"}, {"owner", "alice"}, {"DN", dn},
                 {"extension1", extension}}};
    }
    static SimulatedBackend::Record device(const QString &ip, const QString &dn)
    {
        return {QStringLiteral("Device"),
                {{"ip", ip}, {"device_id", "ZB-" + dn}, {"device_name", "Panel " + dn}, {"owner", "alice"}, {"DN", dn}}};
    }
    static SimulatedBackend::Record ownership(const QString &ownerDN, const QString &ownerTag, const QString &memberDN,
                                              const QString &memberTag, const QString &mapping = QStringLiteral("2"))
    {
        // The record's own DN is the text "NULL", not an empty value; owner and member are named
        // by the other two DN fields.
        return {QStringLiteral("Ownership"),
                {{"owner_DN", ownerDN}, {"member_DN", memberDN}, {"owner_tag", ownerTag}, {"member_tag", memberTag},
                 {"mapping_type", mapping}, {"owner", "alice"}, {"DN", "NULL"}}};
    }

    BackendFixture backend;
    TestSession session;
};
