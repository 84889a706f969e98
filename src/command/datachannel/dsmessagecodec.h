#pragma once

#include <QByteArray>
#include <QString>

namespace __DataExchangeHandler {

// The signage message codec: AES-256-CBC with PKCS#7 padding under the 32 characters of the
// setting "DsMessageKey" and the 16 characters of "DsMessageIv" (the texts are the key and IV
// bytes themselves), base64, and CR LF at the end of each message. The devices' firmware holds
// the same two values, so they default to the built-in ones. Neither is ever logged.
//
// The settings are read on the GUI thread (loadDsMessageCodecSettings) into a process-wide
// snapshot, which the codec reads from the socket threads under a lock.
namespace DsMessageCodec {
inline constexpr char KeySetting[] = "DsMessageKey";
inline constexpr char IvSetting[] = "DsMessageIv";
QString defaultKey();
QString defaultIv();
// Reads both settings (their defaults when unset) into the snapshot. GUI thread only.
void loadSettings();
// Replaces the snapshot directly, for a caller that keeps the values elsewhere.
void setKeyAndIv(const QByteArray &key, const QByteArray &iv);
} // namespace DsMessageCodec

// base64 of the enciphered text, then CR LF; empty when the key or IV has the wrong length.
QByteArray packDsAuthData(const QByteArray &text);
// The plain text of one packed message (CR, LF and other white space around it are ignored);
// empty when it does not decipher.
QByteArray unpackDsAuthData(const QByteArray &packed);

// The key text that a signage handshake uses when no password is known: a fixed prefix and 16
// random hexadecimal characters, made once per process and the same for every device until the
// program ends. Never logged.
QString processSignageKey();

} // namespace __DataExchangeHandler
