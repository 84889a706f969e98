/*
 * Defines the default fields of a user record and fills in the credential from a replaceable
 * source function when a record is created.
 */
#include "storage/userdata.h"

namespace {

const char recordTypeName[] = "User";

constexpr DataObj::KeyDefault userKeys[] = {
    {"user_name", ""},
    {"credential", ""},
    {"profile", ""},
    {"last_login", ""},
    {"login_info", "Local User"},
    {"user_class", "2"},
    {"extension1", ""},
};
// The table is indexed by UserDataKey, so a key added on one side only stops the build.
static_assert(std::size(userKeys) == UserDataKey::e_extension1 + 1);

QString (*credentialSource)() = nullptr;

} // namespace

UserData::UserData()
    : DataObjVal(QString::fromLatin1(recordTypeName), userKeys, int(std::size(userKeys)))
{
    // Asked for each new record, so existing records keep their credential when the source
    // changes.
    if (credentialSource)
        setDefaultText(e_credential, credentialSource());
}

UserData *UserData::cast(const QSharedPointer<DataObj> &record)
{
    return castRecord<UserData>(record, recordTypeName);
}

void UserData::setDefaultCredentialSource(QString (*source)())
{
    credentialSource = source;
}
