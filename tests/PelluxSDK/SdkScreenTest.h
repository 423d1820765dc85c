#pragma once

#include "PelluxSDK/SdkFoundationTest.h"

namespace tapgrove::Pellux {

/// An engine in which a test can make the SDK's shipped screens.
class SdkScreenTest : public SdkFoundationTest {
protected:
    /// Starts the SDK, with these remote values, up to where every service has answered.
    void StartSdk(std::string_view remoteValues = "{}", std::string_view settings = "{}")
    {
        dataFolder.Write("remote-config.json", remoteValues);
        CreateSdk(settings);
        AwaitServices();
    }

    /// The template `sdk/<name>`; the JSON `fields` overrides those of its `T`.
    template <class T>
    static Ref<T> Make(std::string_view name, std::string_view fields = "{}")
    {
        return Content::Spawn(Format(R"({{"template": "sdk/{0}", "components": {{"{1}": {2}}}}})", name,
                                     TypeName(typeid(T)), fields))
            .template Get<T>();
    }

    /// The events, at the analytics service, whose names start with `prefix`.
    std::vector<std::string> Events(std::string_view prefix) const { return AnalyticsLines(dataFolder, prefix); }
};

} // namespace tapgrove::Pellux
