#pragma once

#include <QSharedPointer>
#include <QString>

// What the backend-storage level of the device manager reads of the user's sign-in. The sign-in
// lives in a later library, so the program installs a provider that answers from its login
// handler; without a provider the manager works as when nobody signed in (empty credentials, no
// service settings, no rights maps). GUI thread only.
class DataStorageSessionProvider
{
public:
    // The record of the last sign-in.
    struct SessionRecord
    {
        QString loginName; // as the user typed it
        QString userName;  // the account the backend knows
        QString password;
        // The service's login information, a KeyValueText without base64 ("DataAccessPolicy").
        QString loginInfo;
        // The account is a directory user's (userName is its object GUID text).
        bool directoryLogin = false;
    };

    // What the service told about itself at sign-in.
    struct ServiceRecord
    {
        // KeyValueText with base64 values: "Version", "Protocol", "Api", "MaxReqSize",
        // "MaxFileSize", "DataEncoding".
        QString serviceSettings;
        // KeyValueText with base64 values: "Class0Map" ... "Class7Map", "Class99Map", each a
        // rights text such as "DevCtrlR:1,DevCtrlW:0,DataCtrlR:1,DataCtrlW:1".
        QString classMaps;
        // The DNS domain of a directory user; empty for a database login.
        QString domain;
    };

    virtual ~DataStorageSessionProvider() = default;

    // Null when nobody signed in yet.
    virtual QSharedPointer<const SessionRecord> sessionInfo() const = 0;
    // Null when the service sent nothing.
    virtual QSharedPointer<const ServiceRecord> systemInfo() const = 0;

protected:
    DataStorageSessionProvider() = default;
};

// The provider the program installed (not owned), or null.
DataStorageSessionProvider *dataStorageSessionProvider();
// Installs the provider before the device manager is made; null removes it. The provider must
// outlive every later read of it.
void setDataStorageSessionProvider(DataStorageSessionProvider *provider);
