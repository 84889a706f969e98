#include "core/startup.h"

int main(int argc, char *argv[])
{
    // The login dialog and the main window plug in here once they exist; until then the program
    // runs every start-up step and ends.
    Startup startup(StartupSeams{});
    return startup.run(argc, argv);
}
