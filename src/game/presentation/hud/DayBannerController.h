#pragma once

#include "engine/localization/LocalizedText.h"
#include "game/presentation/hud/Banner.h"

namespace tapgrove {

class Text;

/// Announces a wave as a day of the round.
class DayBannerController : public Banner {
public:
    static void Describe(Fields<DayBannerController>& fields);

    Routine PlayDaySequence(int day);

private:
    void UpdateDayText(int day) const;

    Ref<Text> dayText;
    std::string dayFormat = "Day {0}";
    /// Holds over `dayFormat` when it is set.
    LocalizedText dayFormatLocalized;
};

} // namespace tapgrove
