/*
 * Moves playbacks to a given time, counting loops and running callbacks on the way. PlayTo takes
 * the total time since the start, not a step, and splits it into loops; a change then applies an
 * eased value, while a timeline passes the time on to its steps, less the start of each. Expiring
 * a playback's handle marks it as over, and the loops here check that after callbacks, since these
 * may kill what is playing.
 */
#include "engine/tween/Playback.h"

#include "engine/tween/TweenPlayer.h"

#include <algorithm>
#include <limits>

namespace tapgrove {
namespace {

/// Frame lengths are floats: without some slack, 30 frames at 60 a second might fall short of half a second.
constexpr double Slack = 1e-6;

} // namespace

void RunActions(const std::vector<Action>& actions)
{
    for (std::size_t i = 0, count = actions.size(); i < count; ++i)
        actions[i]();
}

double Playback::Length() const
{
    return loops < 0 ? std::numeric_limits<double>::infinity() : LoopLength() * loops;
}

void Playback::PlayTo(double seconds)
{
    // Any callback may kill this playback. It then stays in memory, but must touch nothing more.
    while (!completed && !IsOver()) {
        const double inLoop = seconds - loopsDone * LoopLength();
        const bool loopEnds = inLoop + Slack >= LoopLength();
        PlayLoopTo(loopEnds ? LoopLength() : inLoop);
        if (!loopEnds || IsOver())
            return;

        // The increment stands first so that endless loops are counted too; the time within a loop
        // is derived from it.
        completed = ++loopsDone >= loops && loops >= 0;
        RunActions(onLoop);
        if (IsOver())
            return;
        if (!completed) {
            RewindLoop();
            // An endless loop of no length plays once a frame.
            if (loops < 0 && LoopLength() <= Slack)
                return;
        } else if (nested) {
            // A nested playback runs no kill callbacks here: they wait until the outermost
            // sequence is over.
            RunActions(onComplete);
        } else {
            TweenPlayer::Current().Kill(*this);
            RunActions(onComplete);
        }
    }
}

void Playback::Rewind()
{
    loopsDone = 0;
    completed = false;
    RewindLoop();
}

void Change::PlayLoopTo(double time)
{
    if (IsOrphaned())
        return;
    // The start value is taken once, so later loops begin from the same value instead of where the
    // last one ended.
    if (!std::exchange(begun, true))
        Begin();
    // A change of no length goes straight to 1 and never divides by zero.
    Log::Guarded([&] { Apply(Eased(ease, time >= seconds ? 1 : static_cast<float>(time / seconds))); });
}

void Change::RewindLoop()
{
    if (begun && !IsOrphaned())
        Log::Guarded([this] { Apply(0); });
}

void Timeline::Insert(double start, std::unique_ptr<Playback> playback)
{
    length = std::max(length, start + playback->Length());
    // The new step goes behind those with the same start, so steps that start together play in the
    // order they were added.
    const auto later = std::find_if(steps.begin(), steps.end(), [&](const Step& step) { return step.start > start; });
    steps.insert(later, {start, std::move(playback)});
}

double Timeline::Extend(double seconds)
{
    lastStart = length;
    length += seconds > 0 ? seconds : 0;
    return lastStart;
}

bool Timeline::IsBound() const
{
    return Playback::IsBound() ||
           std::any_of(steps.begin(), steps.end(), [](const Step& step) { return step.playback->IsBound(); });
}

bool Timeline::IsOrphaned() const
{
    if (hasTarget)
        return Playback::IsOrphaned();
    // One surviving subject keeps the sequence going. A sequence of waits alone is bound to
    // nothing and so is never orphaned.
    return IsBound() && std::none_of(steps.begin(), steps.end(), [](const Step& step) {
               return step.playback->IsBound() && !step.playback->IsOrphaned();
           });
}

void Timeline::Retire()
{
    Playback::Retire();
    for (Step& step : steps)
        step.playback->Retire();
}

void Timeline::CollectKillCallbacks(std::vector<Action>& all) const
{
    for (const Step& step : steps)
        step.playback->CollectKillCallbacks(all);
    Playback::CollectKillCallbacks(all);
}

void Timeline::PlayLoopTo(double seconds)
{
    // Steps from earlier frames are called again, but those that have completed ignore it.
    for (std::size_t i = 0; i < steps.size() && steps[i].start <= seconds + Slack && !IsOver(); ++i)
        steps[i].playback->PlayTo(seconds - steps[i].start);
}

void Timeline::RewindLoop()
{
    // Goes backwards so that the earliest step has the last word: after 0 to 5 and then 5 to 10 on
    // one value, rewinding sets 5, then 0.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        step->playback->Rewind();
}

} // namespace tapgrove
