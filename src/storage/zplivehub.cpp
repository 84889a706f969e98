/*
 * Gives a hub its default info and passes field changes to Group.
 */
#include "storage/zplivehub.h"

ZpLiveHub::ZpLiveHub(GroupInfo *info)
    : Group(info ? info : new DefaultZpLiveHubInfo)
{
}

bool ZpLiveHub::setInfoValue(int index, const QString &text)
{
    return _setInfoValue(index, text, false);
}
