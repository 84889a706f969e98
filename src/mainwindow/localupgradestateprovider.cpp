#include "mainwindow/localupgradestateprovider.h"

namespace {

LocalUpgradeStateProvider *g_provider = nullptr;

} // namespace

void LocalUpgradeStateProvider::install(LocalUpgradeStateProvider *provider)
{
    g_provider = provider;
}

LocalUpgradeStateProvider *LocalUpgradeStateProvider::installed()
{
    return g_provider;
}
