// Streams of concatenated base64 blocks from devices, split into their blocks.

#include "fuzzsupport.h"

#include "core/textutils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    (void)isBase64String(input);

    const QList<QByteArray> chunks = splitBase64Chunks(input);
    // Only separators are dropped, and every block but the last ends a padded base64 text.
    QByteArray kept;
    for (char c : input) {
        if (isBase64Char(c))
            kept.append(c);
    }
    QByteArray joined;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        FUZZ_CHECK(!chunks.at(i).isEmpty());
        if (i + 1 < chunks.size())
            FUZZ_CHECK(isBase64String(chunks.at(i)));
        joined += chunks.at(i);
    }
    FUZZ_CHECK(joined == kept);
    return 0;
}
