#pragma once

#include "engine/scene/SceneSingleton.h"

namespace tapgrove::Pellux {

/// A manager of which there is one, kept across scene loads and never made on demand. A later one destroys its own
/// object at the end of the frame, so what a subclass does after this `OnCreate` still runs on it.
template <class T>
class SdkMonoSingleton : public SceneSingleton<T> {
public:
    void OnCreate() override
    {
        if (this->ClaimInstance())
            this->Owner().KeepAcrossScenes();
    }
};

} // namespace tapgrove::Pellux
