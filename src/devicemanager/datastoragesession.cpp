/*
 * Holds one process-wide sign-in provider pointer, null until the setter stores one.
 */
#include "devicemanager/datastoragesession.h"

namespace {

DataStorageSessionProvider *installedProvider = nullptr;

} // namespace

DataStorageSessionProvider *dataStorageSessionProvider()
{
    return installedProvider;
}

void setDataStorageSessionProvider(DataStorageSessionProvider *provider)
{
    // The replaced provider is not deleted here; it stays with its owner.
    installedProvider = provider;
}
