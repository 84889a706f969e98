// Short texts from device replies: the model name, the Wi-Fi region, two firmware versions and a
// report text, one a line in that order (missing lines are empty).

#include "fuzzsupport.h"

#include "core/textutils.h"
#include "devopt/devicetype.h"
#include "devopt/genericerror.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QStringList lines = QString::fromUtf8(FuzzSupport::bytes(data, size)).split(QLatin1Char('\n'));
    while (lines.size() < 5)
        lines.append(QString());
    const QString &model = lines.at(0);
    const QString &region = lines.at(1);
    const QString &first = lines.at(2);
    const QString &second = lines.at(3);
    const QString &report = lines.at(4);

    (void)DevDef::deviceTypeFromModelName(model);
    (void)DevDef::hardwareVariantFromModelName(model);
    (void)DevDef::wifiRegionCode(region);

    for (int count : {-1, 0, 1, 3})
        (void)DevDef::normalizeVersion(first, count);
    // Versions are ordered: every version is at least itself, and of two one is at least the other.
    if (!first.isEmpty() && !second.isEmpty()) {
        FUZZ_CHECK(checkIfVerStrEqualGreater(first, first));
        FUZZ_CHECK(checkIfVerStrEqualGreater(first, second) || checkIfVerStrEqualGreater(second, first));
    }

    const int code = DevDef::parseGenericErrorCode(report);
    FUZZ_CHECK(DevDef::isGenericError(report) || code == 19);
    FUZZ_CHECK(DevDef::parseGenericErrorCode(DevDef::formatGenericError(code)) == code);
    return 0;
}
