#pragma once

#include <QDialog>
#include <QNetworkInterface>
#include <QString>

// Stands in for the settings dialog of a file service for devices. No such service is run: a
// listener nobody asked for would open the PC to the network. The window keeps the dialog
// non-modal and tells it when the PC's addresses change, so a real service can take its place.
class FTP final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FTP)

public:
    explicit FTP(QWidget *parent = nullptr);
    ~FTP() override;

public Q_SLOTS:
    void addrChange(const QNetworkInterface &iface, const QString &oldIp, const QString &newIp);
};
