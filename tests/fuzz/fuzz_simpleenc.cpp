// The scrambled files (device database, upgrade task file) as read back from disk, and the
// explicit-key form with key and IV taken from the first 32 bytes of the input.

#include "fuzzsupport.h"

#include "core/simpleenc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);

    const QByteArray plain = SimpleEnc::Decrypt(input);
    // A blob is accepted only when its length field agrees with its size.
    FUZZ_CHECK(plain.isNull() || plain.size() == input.size() - SimpleEnc::Overhead);

    if (input.size() >= 32) {
        const QByteArray key = input.left(16);
        const QByteArray iv = input.mid(16, 16);
        const QByteArray body = input.mid(32);
        const QByteArray opened = SimpleEnc::Decrypt(body, key, iv);
        FUZZ_CHECK(!opened.isNull() && opened.size() == body.size());
        FUZZ_CHECK(SimpleEnc::Encrypt(opened, key, iv) == body);
    }
    return 0;
}
