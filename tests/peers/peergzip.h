#pragma once

#include <QByteArray>

// gzip bodies for the simulated servers, on zlib directly so that a peer shares no code with the
// program it tests.
namespace PeerGzip {

// Empty when zlib fails.
QByteArray gzip(const QByteArray &data);
// Empty for data that is not one complete gzip stream.
QByteArray gunzip(const QByteArray &data);

} // namespace PeerGzip
