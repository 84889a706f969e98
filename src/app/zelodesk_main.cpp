#include "announcements/zplivesourceprompter.h"
#include "core/logfiles.h"
#include "core/startup.h"
#include "deskmainwindowparts.h"
#include "device/routines/interactivecmdroutinehandler.h"
#include "devicemanager/datastoragesession.h"
#include "dialogs/inputpasswordprompter.h"
#include "login/login.h"
#include "login/loginhandler.h"
#include "login/loginsessionprovider.h"
#include "login/resetpwwrapdelegate.h"
#include "mainwindow/customwindow.h"
#include "pages/devicemanager/dm.h"
#include "services/cupgrade.h"
#include "services/selfupdatefront.h"
#include "upgrade/localupgradehandler.h"
#include "upgrade/localupgradestatefront.h"

namespace {

// The libraries' objects log as they are made, before main; until the settings say where messages
// go (a log file, standard error, nowhere) they are held, so a normal start prints nothing.
struct HoldEarlyMessages
{
    HoldEarlyMessages() { holdEarlyMessages(); }
};
HoldEarlyMessages g_holdEarlyMessages __attribute__((init_priority(101)));

} // namespace

int main(int argc, char *argv[])
{
    // The backend-storage device manager signs in with the session the login established; the
    // provider must be there before any manager is made and outlive them all.
    static LoginSessionProvider loginSession;
    setDataStorageSessionProvider(&loginSession);
    installInputPasswordPrompter();
    // The hub session's source choice is a dialog of the announcements library, above the dialogs.
    installZpLiveSourcePrompter();
    // The user menu's password reset belongs to the login library, above the device manager page.
    DM::setResetPasswordDelegateFactory(
        [](const QSharedPointer<DataObj> &user, UserDataHandler *client, QWidget *parent) -> ToolBarResetPasswordDeletgate * {
            return new ResetPwWrapDelegate(user, client, parent);
        });
    StartupSeams seams;
    // Both routine threads run from start-up, so the first device and the first routine timer
    // find them ready; they are taken down before the application object goes.
    seams.startBackground = [] {
        InstantRoutineHandler::instance();
        DeviceRoutineHandler::instance();
    };
    seams.stopBackground = [] {
        DeviceRoutineHandler::instance()->shutdown();
        InstantRoutineHandler::instance()->shutdown();
    };
    // With a login configured, the dialog signs the user in through the backend handler before
    // anything else is shown; leaving it ends the run.
    seams.defaultLoginHandler = &defaultLoginHandler;
    seams.runLoginDialog = &runLoginDialog;
    // The main window with the parts of the program that exist so far.
    seams.createMainWindow = []() -> std::unique_ptr<QWidget> {
        // The tool bar takes the self-update front when it is built.
        static SelfUpdateFront selfUpdate(CUpgrade::getInstance());
        SelfUpdateProvider::install(&selfUpdate);
        // The tool bar follows the firmware task, and closing the window disposes its delegates.
        static LocalUpgradeStateFront upgrades(LocalUpgradeHandler::getInstance());
        LocalUpgradeStateProvider::install(&upgrades);
        return std::make_unique<CustomWindow>(std::make_unique<DeskMainWindowParts>());
    };
    Startup startup(std::move(seams));
    return startup.run(argc, argv);
}
