#pragma once

#include <QList>
#include <QString>

class Device;
class Group;
class QWidget;

// One opening of a sub-page: for one device, for a list of devices or for a group.
struct DMSubPageRequest
{
    int kind = 0;
    Device *device = nullptr;
    QList<Device *> devices;
    // Credentials: 0 moderators, 1 RFID login. Device settings: 0 one device, 1 sleep timer
    // of a list, 2 blue-light filter of a list. Signage: 1.
    int mode = 0;
    // The group's caption of a list opening.
    QString caption;
    // Device and group editor: create (true) or edit.
    bool isNew = false;
    Group *group = nullptr;
    // The group editor's choice of members: every device of the manager.
    QList<Device *> allDevices;
};

// The device type a group's signage page serves without asking the user which.
class DMSignageTypeChoice
{
public:
    virtual ~DMSignageTypeChoice() = default;
    virtual int selectedType() const = 0;
};

// Where the device manager page gets the pages it opens over itself (device editor, group editor,
// device settings, logo uploader, signage, credentials, routing table, home-screen
// configuration). Those pages live in libraries above this one, so the program installs a
// provider that makes them; a kind the provider does not make (or no provider at all) is simply
// absent and its opener does nothing. A sub-page reports that it is done with the signal
// myClose(QString,bool); the routing table with close(QString,bool); the home-screen
// configuration, made anew for each opening, with sig_aboutToClose(). Not owned; GUI thread only.
class DMSubPageProvider
{
public:
    enum Kind {
        e_DeviceEditor = 0,
        e_GroupEditor = 1,
        e_DeviceSettings = 2,
        e_LogoUploader = 3,
        e_Signage = 4,
        e_Credentials = 5,
        e_RoutingTable = 6,
        // The kinds above are made once, with the page.
        e_KindCount = 7,
        // Made for each opening and deleted when it closes.
        e_HomeScreenConfig = 7,
    };

    virtual ~DMSubPageProvider() = default;

    // A new, hidden page of that kind with the given parent, or null when it is not built.
    virtual QWidget *createSubPage(int kind, QWidget *parent) = 0;
    // Sets the page up for one use on the device (null for list-wide pages) before it is shown;
    // false keeps it closed.
    virtual bool prepareSubPage(int kind, QWidget *page, Device *device) = 0;
    // The same for any opening; a provider whose pages need more than the device overrides it.
    virtual bool prepareSubPage(QWidget *page, const DMSubPageRequest &request)
    {
        return prepareSubPage(request.kind, page, request.device);
    }

    // Hands the signage page the type it serves for the next group opening; the page owns the
    // choice and deletes the one it had. A provider without that page deletes it.
    virtual void setSignageTypeChoice(DMSignageTypeChoice *choice) { delete choice; }

    static DMSubPageProvider *instance();
    // Null removes the installed provider; pages made before stay with their page.
    static void setInstance(DMSubPageProvider *provider);
};
