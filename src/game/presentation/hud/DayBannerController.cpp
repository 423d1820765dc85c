/*
 * Sets the day text and then awaits the banner's announcement, so the new day is in place before
 * it scales in.
 */
#include "game/presentation/hud/DayBannerController.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace tapgrove {

void DayBannerController::Describe(Fields<DayBannerController>& fields)
{
    fields.Include<Banner>();
    fields.Add("dayText", &DayBannerController::dayText);
    fields.Add("dayFormat", &DayBannerController::dayFormat);
    fields.Add("dayFormatLocalized", &DayBannerController::dayFormatLocalized);
}

Routine DayBannerController::PlayDaySequence(int day)
{
    UpdateDayText(day);
    co_await Announce();
}

void DayBannerController::UpdateDayText(int day) const
{
    // A day of 0 or less reads as 1. The default format turns 3 into "Day 3".
    if (dayText)
        dayText->SetText(FormatOr(dayFormatLocalized.TextOr(dayFormat), "{0}", std::max(1, day)));
}

} // namespace tapgrove
