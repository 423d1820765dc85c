/*
 * Runs an announcement as one routine that a derived banner awaits: scale in, hold, scale out.
 * Without a tween service the size jumps instead, and the hold still applies.
 */
#include "game/presentation/hud/Banner.h"

#include "engine/content/Fields.h"
#include "game/presentation/tweening/TweenService.h"

namespace tapgrove {

void Banner::Describe(Fields<Banner>& fields)
{
    fields.Add("scaleRoot", &Banner::scaleRoot);
    fields.Add("holdSeconds", &Banner::holdSeconds).Min(0);
    fields.Add("visibleScale", &Banner::visibleScale);
    fields.Add("showSettings", &Banner::showSettings);
    fields.Add("hideSettings", &Banner::hideSettings);
}

void Banner::OnCreate()
{
    // Without an authored root the banner scales its own object.
    if (!scaleRoot)
        scaleRoot = Owner();
    SetVisibleInstant(false);
}

void Banner::SetVisibleInstant(bool visible)
{
    // Hiding sets the scale to zero and leaves the object active.
    if (scaleRoot)
        scaleRoot->SetLocalScale(visible ? visibleScale : Vec2{0});
}

Routine Banner::Announce()
{
    if (TweenService::Instance())
        co_await TweenService::PlayUiScaleIn(scaleRoot, visibleScale, showSettings);
    else
        SetVisibleInstant(true);

    // A hold of 0 goes straight on to the exit.
    if (holdSeconds > 0)
        co_await Seconds(holdSeconds);

    if (TweenService::Instance())
        co_await TweenService::PlayUiScaleOut(scaleRoot, visibleScale, hideSettings);
    else
        SetVisibleInstant(false);
}

} // namespace tapgrove
