#pragma once

class Device;
class QWidget;

// Where the device manager page gets the pages it opens over itself (device editor, group editor,
// device settings, logo uploader, signage, credentials, routing table). Those pages live in
// libraries above this one, so the program installs a provider that makes them; a kind the
// provider does not make (or no provider at all) is simply absent and its opener does nothing.
// A sub-page reports that it is done with the signal myClose(QString,bool); the routing table
// with close(QString,bool). Not owned; GUI thread only.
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
        e_KindCount = 7,
    };

    virtual ~DMSubPageProvider() = default;

    // A new, hidden page of that kind with the given parent, or null when it is not built.
    virtual QWidget *createSubPage(int kind, QWidget *parent) = 0;
    // Sets the page up for one use on the device (null for list-wide pages) before it is shown;
    // false keeps it closed.
    virtual bool prepareSubPage(int kind, QWidget *page, Device *device) = 0;

    static DMSubPageProvider *instance();
    // Null removes the installed provider; pages made before stay with their page.
    static void setInstance(DMSubPageProvider *provider);
};
