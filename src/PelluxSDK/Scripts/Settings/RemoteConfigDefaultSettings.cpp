/*
 * Ties the authored names of the remote defaults to their members. A value stays text here,
 * whatever its type says; RemoteConfigManager::ParseDefault does the conversion.
 */
#include "PelluxSDK/Scripts/Settings/RemoteConfigDefaultSettings.h"

#include "engine/content/Fields.h"

namespace tapgrove::Pellux {

void RemoteParam::Describe(Fields<RemoteParam>& fields)
{
    fields.Add("key", &RemoteParam::key);
    fields.Add("type", &RemoteParam::type);
    fields.Add("value", &RemoteParam::value);
}

void RemoteConfigDefaultSettings::Describe(Fields<RemoteConfigDefaultSettings>& fields)
{
    fields.Add("remoteDefaults", &RemoteConfigDefaultSettings::remoteDefaults);
}

} // namespace tapgrove::Pellux
