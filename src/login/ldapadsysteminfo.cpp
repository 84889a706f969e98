#include "login/ldapadsysteminfo.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>

namespace __LdapHandler {

namespace {

// Linux has no directory-information service of its own: the computer counts as outside any
// domain and the login side keeps its configured server and base.
class NoDomainProvider final : public _ADSystemInfoProvider {
public:
    long lookup(_ADSystemInfoRecord &) override
    {
        qDebug() << "_GetADSystemInfo: this computer is not in an Active Directory domain";
        return ADLookupNotInDomain;
    }
};

QMutex g_providerMutex;

std::shared_ptr<_ADSystemInfoProvider> &installedProvider()
{
    static std::shared_ptr<_ADSystemInfoProvider> provider = std::make_shared<NoDomainProvider>();
    return provider;
}

} // namespace

long _GetADSystemInfo(_ADSystemInfoRecord &record)
{
    std::shared_ptr<_ADSystemInfoProvider> provider;
    {
        QMutexLocker lock(&g_providerMutex);
        provider = installedProvider();
    }
    const long result = provider->lookup(record);
    if (result == ADLookupOk)
        qDebug().noquote() << "_GetADSystemInfo domain" << record.DomainDNSName << "dc" << record.AnyDCName;
    return result;
}

void _setADSystemInfoProvider(std::shared_ptr<_ADSystemInfoProvider> provider)
{
    QMutexLocker lock(&g_providerMutex);
    installedProvider() = provider ? std::move(provider) : std::make_shared<NoDomainProvider>();
}

} // namespace __LdapHandler
