/*
 * Keeps one plain global pointer to the provider; it must be replaced or cleared before that
 * provider is deleted.
 */
#include "mainwindow/localupgradestateprovider.h"

namespace {

LocalUpgradeStateProvider *g_upgradeStateProvider = nullptr;

} // namespace

void LocalUpgradeStateProvider::install(LocalUpgradeStateProvider *provider)
{
    g_upgradeStateProvider = provider;
}

LocalUpgradeStateProvider *LocalUpgradeStateProvider::installed()
{
    return g_upgradeStateProvider;
}
