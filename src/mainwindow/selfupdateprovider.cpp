#include "mainwindow/selfupdateprovider.h"

namespace {

SelfUpdateProvider *g_provider = nullptr;

} // namespace

void SelfUpdateProvider::install(SelfUpdateProvider *provider)
{
    g_provider = provider;
}

SelfUpdateProvider *SelfUpdateProvider::getInstance()
{
    return g_provider;
}
