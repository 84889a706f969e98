/*
 * Keeps one process-wide pointer that install overwrites and getInstance returns, null until the
 * first install.
 */
#include "mainwindow/selfupdateprovider.h"

namespace {

SelfUpdateProvider *g_selfUpdateProvider = nullptr;

} // namespace

void SelfUpdateProvider::install(SelfUpdateProvider *provider)
{
    g_selfUpdateProvider = provider;
}

SelfUpdateProvider *SelfUpdateProvider::getInstance()
{
    return g_selfUpdateProvider;
}
