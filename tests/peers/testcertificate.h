#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>

// A self-signed certificate made when a test starts, for a peer that must speak TLS; nothing
// secret is ever committed. Its subject alternative names are the given loopback addresses.
struct TestCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    QByteArray certificatePem;

    bool isNull() const { return certificate.isNull() || key.isNull(); }

    static TestCertificate generate(const QList<QHostAddress> &addresses);
};
