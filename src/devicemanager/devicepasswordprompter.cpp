/*
 * Holds the one process-wide prompter pointer; an installed object must be removed before it is
 * deleted.
 */
#include "devicemanager/devicepasswordprompter.h"

namespace {

DevicePasswordPrompter *g_prompter = nullptr;

} // namespace

void DevicePasswordPrompter::install(DevicePasswordPrompter *prompter)
{
    g_prompter = prompter;
}

DevicePasswordPrompter *DevicePasswordPrompter::installed()
{
    return g_prompter;
}
