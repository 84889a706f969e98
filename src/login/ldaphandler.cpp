/*
 * Keeps the server address, account and search base of a handler and passes each request to a
 * worker that belongs to a helper object. The TLS settings are read on the caller's thread first,
 * then the work is posted as a queued call, so the request methods return before it runs. A
 * handler keeps one helper for its whole life, while a connection test makes one of its own that
 * goes away after its result.
 */
#include "login/ldaphandler.h"

#include <QDebug>
#include <QThread>

#include "core/mysetting.h"
#include "core/textutils.h"
#include "login/ldapadsysteminfo.h"
#include "login/ldaphandlerhelper.h"
#include "login/ldapsession.h"

namespace {

constexpr int kSearchIdLength = 16;

} // namespace

struct LdapHandler::Private {
    // A raw pointer, because the helper is released through deleteLater() and may outlive this
    // struct for a while.
    __LdapHandler::_LdapHandlerHelper *helper = nullptr;
    QUrl url;
    QString user_name;
    QString password;
    QString query_base;
    std::unique_ptr<ADSystemInfo> adInfo;
};

LdapHandler::Search::Search()
    : id(randomHexString(kSearchIdLength))
{
}

LdapHandler::LdapHandler(const Param &param, Callback callback)
    : d(std::make_unique<Private>())
{
    loadTlsSettings();
    d->helper = new __LdapHandler::_LdapHandlerHelper(this, callback);
    d->url = param.url;
    d->user_name = param.user_name;
    d->password = param.password;
    d->query_base = param.query_base;
    // adInfo stays null when the lookup finds no domain, and adSystemInfo() then returns null.
    ADSystemInfo info;
    if (getADSystemInfo(info) == 0)
        d->adInfo = std::make_unique<ADSystemInfo>(info);
}

LdapHandler::~LdapHandler()
{
    // A result that is already on its way must not reach a callback whose handler is gone.
    d->helper->detach();
    // Deletion waits for the helper's event loop, so the helper still exists for a time after the
    // handler; that is why it is detached first.
    d->helper->deleteLater();
}

LdapHandler *LdapHandler::getInstance()
{
    // The instance is never deleted, so its destructor does not run during static destruction at
    // exit.
    static LdapHandler *const instance = new LdapHandler(Param(), Callback());
    return instance;
}

void LdapHandler::setParam(const Param &param)
{
    // The password is left out of this line on purpose; keep it out when adding fields.
    qDebug().noquote() << "LdapHandler::setParam" << param.url.toString()
                       << QLatin1Char('"') + param.user_name + QLatin1Char('"')
                       << QLatin1Char('"') + param.query_base + QLatin1Char('"');
    d->url = param.url;
    d->user_name = param.user_name;
    d->password = param.password;
    d->query_base = param.query_base;
}

void LdapHandler::setCallback(Callback callback)
{
    d->helper->setCallback(callback);
}

const LdapHandler::ADSystemInfo *LdapHandler::adSystemInfo() const
{
    return d->adInfo.get();
}

void LdapHandler::requestSearch(QList<Search> searches)
{
    // The list was taken by value, so filling in the base leaves the caller's searches as they
    // were.
    for (Search &search : searches) {
        if (search.base.isEmpty())
            search.base = d->query_base;
    }
    qDebug() << "_LdapHandlerHelper::requestSearch" << QThread::currentThread();
    loadTlsSettings();
    auto *worker = d->helper->worker();
    // The lambda holds copies of the address, account and searches, so a setParam() call made
    // before the worker gets to them does not alter this request.
    QMetaObject::invokeMethod(
        worker,
        [worker, url = d->url, user = d->user_name, password = d->password, searches] {
            worker->search(url, user, password, searches);
        },
        Qt::QueuedConnection);
}

void LdapHandler::requestTestConnection(const QUrl &url, int timeout_sec, Callback callback)
{
    loadTlsSettings();
    auto *helper = new __LdapHandler::_LdapHandlerHelper(nullptr, callback);
    // Nobody else owns this helper, so its own completion signal disposes of it. The connection is
    // made before the work is posted, so the signal cannot come too early.
    QObject::connect(helper, &__LdapHandler::_LdapHandlerHelper::sig_complete, helper, &QObject::deleteLater);
    qDebug() << "_LdapHandlerHelper::requestTestConnection" << QThread::currentThread();
    auto *worker = helper->worker();
    QMetaObject::invokeMethod(
        worker, [worker, url, timeout_sec] { worker->testConnection(url, timeout_sec); },
        Qt::QueuedConnection);
}

QUrl LdapHandler::makeServerUrl(const QString &text, int port)
{
    QString address = text;
    if (port == 389 && !address.contains(QLatin1String("ldap://")))
        address.prepend(QLatin1String("ldap://"));
    else if (port == 636 && !address.contains(QLatin1String("ldaps://")))
        address.prepend(QLatin1String("ldaps://"));
    QUrl url(address);
    url.setPort(port);
    return url;
}

int LdapHandler::getADSystemInfo(ADSystemInfo &info)
{
    __LdapHandler::_ADSystemInfoRecord record;
    if (__LdapHandler::_GetADSystemInfo(record) != __LdapHandler::ADLookupOk)
        return 1;
    info.user_name = record.UserName;
    info.computer_name = record.ComputerName;
    info.domain_dns_name = record.DomainDNSName;
    info.dc_name = record.AnyDCName;
    return 0;
}

int LdapHandler::resultCodeOf(int ldapCode)
{
    // 49 and 4 are the LDAP protocol's own result codes, while LdapConnectError comes from the
    // session layer.
    switch (ldapCode) {
    case 0:
        return Success;
    case __LdapHandler::LdapConnectError:
        return ConnectError;
    case 49:
        return InvalidCredentials;
    case 4:
        return SizeLimitExceeded;
    default:
        return Failed;
    }
}

void LdapHandler::loadTlsSettings()
{
    // The setting is read anew on each call, so a changed CA file is passed on with the next
    // request.
    __LdapHandler::_ldap_setCaFile(MySetting::getInstance()->get(QLatin1String(CaFileKey), QString()));
}
