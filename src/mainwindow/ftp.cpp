/*
 * A non-modal dialog that does no more than log each address change it receives.
 */
#include "mainwindow/ftp.h"

#include <QDebug>

FTP::FTP(QWidget *parent)
    : QDialog(parent)
{
    setModal(false);
}

FTP::~FTP() = default;

void FTP::addrChange(const QNetworkInterface &iface, const QString &oldIp, const QString &newIp)
{
    qDebug() << "FTP::addrChange" << iface.name() << oldIp << newIp;
}
