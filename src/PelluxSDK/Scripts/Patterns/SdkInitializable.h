#pragma once

#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"

#include <optional>

namespace tapgrove::Pellux {

/// How a manager reports that its initialisation has an outcome.
class SdkInitializable {
public:
    /// Empty until there is an outcome.
    std::optional<bool> IsInitialized() const { return isInitialized; }

    /// Cleared each time it is raised.
    Event<> OnInitialized;

protected:
    void OnInitializeCompleted() { SdkUtils::RaiseAndClear(OnInitialized); }

    std::optional<bool> isInitialized;
};

} // namespace tapgrove::Pellux
