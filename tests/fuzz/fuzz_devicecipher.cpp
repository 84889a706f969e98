// Encrypted device passwords and crypto-session payloads from device replies. The input is the key
// text, a newline, and the cipher bytes.

#include "fuzzsupport.h"

#include "devopt/devicecipher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto [head, cipher] = FuzzSupport::splitAtNewline(FuzzSupport::bytes(data, size));
    const QString keyText = QString::fromUtf8(head);

    const QString password = DevDef::devicePasswordAesDecrypt(keyText, cipher);
    FUZZ_CHECK(password.isNull() == (keyText.isEmpty() || cipher.isEmpty()));
    // An ASCII password reads the same as bytes and as Latin-1 text, so it must compare equal.
    bool ascii = true;
    for (QChar c : password)
        ascii = ascii && c.unicode() < 0x80;
    if (!password.isNull() && ascii)
        FUZZ_CHECK(DevDef::compareAesDevicePassword(keyText, cipher, password));

    const QByteArray plain = DevDef::cryptoSessionDecrypt(keyText, cipher);
    if (!plain.isNull()) {
        FUZZ_CHECK(plain.size() == cipher.size());
        FUZZ_CHECK(DevDef::cryptoSessionEncrypt(keyText, plain) == cipher);
    }
    (void)DevDef::sessionKeyText(keyText, int(size));
    return 0;
}
