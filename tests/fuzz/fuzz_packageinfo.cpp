// The package information every upgrade package carries, read by both programs before they
// trust a package. What the reader accepts must write out and read back as the same record.

#include "fuzzsupport.h"

#include "localupgrade/localupgradehelperfunc.h"

namespace {

using PackageInfo = LocalUpgradeHelperFunc::PackageInfoXmlValue;

QStringList fields(const PackageInfo &value)
{
    QStringList out{value.package_id,       value.package_name,   value.series, value.model,
                    value.bsp_version_from, value.bsp_version_to, value.sw_version};
    for (const PackageInfo::Entry &entry : value.entry_list)
        out << entry.sw_edition;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    const QString version = LocalUpgradeHelperFunc::distinctPackageInfoXMLver(input);
    FUZZ_CHECK(version.isNull() || size >= 128);

    PackageInfo value;
    if (LocalUpgradeHelperFunc::xmlDataToPackageInfoXmlValue(input, value) != 0)
        return 0;
    // Without an "Info" element nothing was read, and an empty id is not writable readably.
    if (value.package_id.isEmpty()) {
        FUZZ_CHECK(fields(value) == fields(PackageInfo()) && value.connection_timeout_secs == 1800);
        return 0;
    }
    const QByteArray written = LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value);
    FUZZ_CHECK(LocalUpgradeHelperFunc::distinctPackageInfoXMLver(written) == QLatin1String("1.0"));
    PackageInfo again;
    FUZZ_CHECK(LocalUpgradeHelperFunc::xmlDataToPackageInfoXmlValue(written, again) == 0);
    FUZZ_CHECK(fields(again) == fields(value));
    // A time-out of 0 is written as the default.
    FUZZ_CHECK(again.connection_timeout_secs == (value.connection_timeout_secs == 0 ? 1800 : value.connection_timeout_secs));
    return 0;
}
