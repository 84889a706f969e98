// Key-value texts of stored list-view settings, backend data records and login data. The first
// byte chooses the form (odd: base64 pair by pair), the rest is the text.

#include "fuzzsupport.h"

#include "core/keyvaluetext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool base64 = (data[0] & 1) != 0;
    const QByteArray text = FuzzSupport::bytes(data + 1, size - 1);

    const KeyValueText first(text, base64);
    // Writing a record and reading it back gives the same record, except that a bare key with
    // blanks around it is kept as it stands and comes back trimmed once it is written with '='.
    bool paddedKey = false;
    for (auto it = first.pairs.cbegin(); it != first.pairs.cend(); ++it)
        paddedKey = paddedKey || it.key() != it.key().trimmed();
    const KeyValueText second(first.toByteArray(), base64);
    FUZZ_CHECK(paddedKey || second.pairs == first.pairs);

    KeyValueText copy = first;
    (void)copy.toString(!base64);
    return 0;
}
