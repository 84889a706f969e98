/*
 * Adapts CUpgrade to the SelfUpdateProvider interface: calls are passed on unchanged, and the
 * front's two signals are re-emitted as the provider's own. The front is not owned and must
 * outlive such calls.
 */
#include "services/selfupdatefront.h"

#include "services/cupgrade.h"

SelfUpdateFront::SelfUpdateFront(CUpgrade *front, QObject *parent)
    : SelfUpdateProvider(parent)
    , _front(front)
{
    connect(_front, &CUpgrade::sigUpgradeAvailable, this, &SelfUpdateProvider::sigUpgradeAvailable);
    connect(_front, &CUpgrade::sigCloseMainApp, this, &SelfUpdateProvider::sigCloseMainApp);
}

SelfUpdateFront::~SelfUpdateFront() = default;

void SelfUpdateFront::checkUpgrade(const QString &version, bool staging)
{
    _front->checkUpgrade(version, staging);
}

void SelfUpdateFront::showUpgradeDialog(QWidget *parent)
{
    _front->showUpgradeDialog(parent);
}
