#pragma once

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/Journals.h"

#include <gmock/gmock.h>

namespace tapgrove::Pellux {

/// An engine in which a test can create the shipped SDK objects, with settings of its own.
class SdkFoundationTest : public EngineTest {
protected:
    /// `settings` and `remoteDefaults` are JSON, and `rootFields` overrides the root's references. No frame runs.
    static SceneObject& CreateSdk(std::string_view settings = "{}", std::string_view remoteDefaults = "[]",
                                  std::string_view rootFields = "{}")
    {
        constexpr std::string_view Sdk =
            R"({{"include": "splash/Sdk", "components": {{"PelluxSDK": {2}}}, "overrides": {{
            "DataSdkManager": {{"components": {{"DataSdkManager": {{"sdkSettings": {0}}}}}}},
            "RemoteConfigManager": {{"components": {{"RemoteConfigManager": {{"defaultValues": {{"remoteDefaults": {1}}}}}}}}}
        }}}})";
        return Content::Spawn(Format(Sdk, settings, remoteDefaults, rootFields));
    }

    /// Long enough for every service that answers to have done so.
    void AwaitServices() { Frames(10); }
};

} // namespace tapgrove::Pellux
