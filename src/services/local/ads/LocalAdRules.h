#pragma once

#include "engine/content/FieldList.h"
#include "services/AdNetworkService.h"

#include <array>

namespace tapgrove {

/// How the local ad network behaves: `ad-network.json` in the data folder, which `docs/ads.md` describes.
struct LocalAdRules {
    enum class Failure { None, LoadSilent, ShowFails, ShowSilent };

    /// The rules for one kind of ad. Times are real seconds.
    struct Kind {
        static void Describe(Fields<Kind>& fields);

        double latency = 0.3;
        /// The share of loads that find an ad.
        float fillRate = 1;
        /// US dollars for each ad that is seen.
        double revenue = 0.01;
        Failure failure = Failure::None;
        std::string source = "TestNetwork";
        /// For how long a loaded full-screen ad stays ready.
        double holdSeconds = 86400;
        /// For how long a rewarded ad has to be watched.
        double rewardSeconds = 3;
        /// For how long a view shows one ad.
        double refreshSeconds = 30;
    };

    /// Throws `ContentError`, which names `file` and the field.
    static LocalAdRules Parse(std::string_view text, const std::string& file);

    const Kind& Of(AdKind kind) const { return kinds.at(static_cast<std::size_t>(kind)); }

    /// When false, the initialisation never completes.
    bool starts = true;
    std::string countryCode = "US";
    std::array<Kind, 5> kinds;
};

} // namespace tapgrove
