/*
 * Keeps the app's clocks in one shared state that `BeginFrame` moves on once a frame. Real time
 * takes the full step, while the others take one capped at 0.1 seconds.
 */
#include "engine/core/Time.h"

#include "engine/core/AppLocal.h"
#include "engine/core/TimeScalePause.h"

#include <algorithm>

namespace tapgrove::Time {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double LongestFrame = 0.1;

struct Clocks {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    std::int64_t frameCount = 0;
    float scale = 1;
    /// Shared by the pauses in force, so it expires with the last of them.
    std::weak_ptr<void> pause;
    float fixedDelta = 1.0f / 60;
};

Clocks& State()
{
    return AppLocal<Clocks>();
}

} // namespace

float Delta()
{
    return State().delta;
}

double Now()
{
    return State().now;
}

float UnscaledDelta()
{
    return State().unscaledDelta;
}

double UnscaledNow()
{
    return State().unscaledNow;
}

double RealNow()
{
    return State().realNow;
}

std::int64_t FrameCount()
{
    return State().frameCount;
}

float Scale()
{
    return State().pause.expired() ? State().scale : 0;
}

void SetScale(float scale)
{
    // A negative or not-a-number scale becomes 0.
    State().scale = std::max(0.0f, scale);
}

float FixedDelta()
{
    return State().fixedDelta;
}

void SetFixedDelta(float seconds)
{
    State().fixedDelta = std::max(0.0001f, seconds);
}

void BeginFrame(double realSeconds)
{
    Clocks& clocks = State();
    ++clocks.frameCount;
    clocks.realNow += realSeconds;
    clocks.unscaledDelta = static_cast<float>(std::min(realSeconds, LongestFrame));
    // A stall of 0.5 seconds at scale 2 gives an unscaled step of 0.1 and a game step of 0.2;
    // under a pause the game step is 0.
    clocks.delta = clocks.unscaledDelta * Scale();
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
}

void PassRealTime(double realSeconds)
{
    State().realNow += realSeconds;
}

} // namespace tapgrove::Time

// The first pause makes a token and later ones share it. The clocks hold it only weakly, so the
// scale returns once the last holder lets go, in whatever order.
void tapgrove::TimeScalePause::Pause()
{
    std::weak_ptr<void>& shared = Time::State().pause;
    hold = shared.expired() ? std::make_shared<bool>() : shared.lock();
    shared = hold;
}
