/*
 * Counts turn starts and shows the count as a short scale pulse. Human and player turns both raise
 * it by one, and a wave reset puts it back to 0, so the next turn reads 1. The pulse runs as a
 * tween sequence, or as a routine when there is no tween service, and StopAnnouncement ends either
 * kind.
 */
#include "game/presentation/hud/DayCycleBanner.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "game/match/run/TurnCycleEvents.h"
#include "game/presentation/tweening/TweenService.h"

namespace tapgrove {

void DayCycleBanner::Describe(Fields<DayCycleBanner>& fields)
{
    fields.Add("root", &DayCycleBanner::root);
    fields.Add("label", &DayCycleBanner::label);
    fields.Add("targetScale", &DayCycleBanner::targetScale);
    fields.Add("holdSeconds", &DayCycleBanner::holdSeconds).Min(0);
    fields.Add("format", &DayCycleBanner::format);
    fields.Add("formatLocalized", &DayCycleBanner::formatLocalized);
    fields.Add("enterSettings", &DayCycleBanner::enterSettings);
    fields.Add("exitSettings", &DayCycleBanner::exitSettings);
}

void DayCycleBanner::OnCreate()
{
    // Scaling the label's object is preferred to scaling the component's own.
    if (!root)
        root = label ? label->Owner() : Owner();
    HideAtOnce();
}

void DayCycleBanner::OnEnable()
{
    TurnCycleEvents::WaveCycleReset.Add(this, &DayCycleBanner::HandleWaveCycleReset);
    TurnCycleEvents::HumanTurnStarted.Add(this, &DayCycleBanner::HandleTurnStarted);
    TurnCycleEvents::PlayerTurnStarted.Add(this, &DayCycleBanner::HandleTurnStarted);
}

void DayCycleBanner::OnDisable()
{
    // Each event added in OnEnable is removed here, so a disabled banner neither counts nor shows
    // turns.
    TurnCycleEvents::WaveCycleReset.Remove(this);
    TurnCycleEvents::HumanTurnStarted.Remove(this);
    TurnCycleEvents::PlayerTurnStarted.Remove(this);
    StopAnnouncement();
}

void DayCycleBanner::HandleWaveCycleReset()
{
    currentDay = 0;
    HideAtOnce();
}

void DayCycleBanner::HandleTurnStarted()
{
    // Adding 1 to the largest int would overflow, so the count starts again at 1.
    currentDay = currentDay == std::numeric_limits<int>::max() ? 1 : currentDay + 1;
    if (label)
        label->SetText(FormatOr(formatLocalized.TextOr(format), DefaultFormat, currentDay));
    Announce();
}

void DayCycleBanner::Announce()
{
    if (!root)
        return;
    // An earlier pulse must end first, or its exit would shrink the new one.
    StopAnnouncement();
    root->SetActive(true);
    if (TweenService::Instance())
        activeSequence =
            TweenService::PlayScalePulseOnce(root, targetScale, enterSettings, holdSeconds, exitSettings, {});
    else
        fallbackRoutine = StartRoutine(HideAfterHold());
}

Routine DayCycleBanner::HideAfterHold()
{
    // The routine shows the banner at full size at once, without the enter and exit settings.
    root->SetLocalScale({1, 1});
    if (holdSeconds > 0)
        co_await Seconds(holdSeconds);
    HideAtOnce();
}

void DayCycleBanner::StopAnnouncement() const
{
    // Only one of the two is started per announcement, but stopping both spares the callers from
    // knowing which.
    activeSequence.Kill();
    fallbackRoutine.Stop();
}

void DayCycleBanner::HideAtOnce() const
{
    StopAnnouncement();
    if (root)
        root->SetLocalScale({0, 0});
}

} // namespace tapgrove
