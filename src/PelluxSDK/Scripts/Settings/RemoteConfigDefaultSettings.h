#pragma once

#include "engine/content/FieldList.h"

namespace tapgrove::Pellux {

enum class SdkRemoteParamType { String, Long, Double, Boolean };

struct RemoteParam {
    static void Describe(Fields<RemoteParam>& fields);

    std::string key;
    SdkRemoteParamType type = SdkRemoteParamType::String;
    std::string value;
};

/// The authored defaults of remote configuration. Of two with one key, the first holds.
struct RemoteConfigDefaultSettings {
    static void Describe(Fields<RemoteConfigDefaultSettings>& fields);

    std::vector<RemoteParam> remoteDefaults;
};

} // namespace tapgrove::Pellux
