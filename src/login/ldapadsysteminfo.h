#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// Where the directory code learns about the Active Directory domain of this computer: the
// logged-on user's DN, the domain's DNS name and a domain controller. The lookup goes through a
// provider so that the platform's own source can be plugged in; the one installed by default
// answers that the computer is in no domain.
namespace __LdapHandler {

struct _ADSystemInfoRecord {
    QString UserName;
    QString ComputerName;
    QString SiteName;
    QString DomainShortName;
    QString DomainDNSName;
    QString ForestDNSName;
    QStringList Trees;
    QString AnyDCName;
};

// Result codes of a lookup: success, or why there is nothing.
enum ADLookupResult : long { ADLookupOk = 0, ADLookupNotInDomain = 1 };

class _ADSystemInfoProvider {
public:
    virtual ~_ADSystemInfoProvider() = default;

    // Fills what it knows into record; ADLookupOk exactly when a domain controller was named.
    virtual long lookup(_ADSystemInfoRecord &record) = 0;
};

// Runs the installed provider on record.
long _GetADSystemInfo(_ADSystemInfoRecord &record);

// Installs provider for the whole process; null puts the default back.
void _setADSystemInfoProvider(std::shared_ptr<_ADSystemInfoProvider> provider);

} // namespace __LdapHandler
