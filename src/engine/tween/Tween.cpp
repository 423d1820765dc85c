/*
 * Implements the handles through which tweens are set up, killed and strung into sequences.
 * Settings that are lookup keys, and kills, go through the player, which keeps its indices in
 * step; the rest are written straight to the playback. Joining a sequence moves ownership of the
 * playback from the player to the timeline, after which the sequence's clock drives it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayer.h"

namespace tapgrove {
namespace {

Timeline* TimelineOf(Playback* playback)
{
    return dynamic_cast<Timeline*>(playback);
}

/// `start` is asked only if the tween can join: one that is over, or already in a sequence, is passed over.
template <class Start>
void Nest(Playback* sequence, Playback* tween, Start start)
{
    Timeline* timeline = TimelineOf(sequence);
    if (timeline && tween && !tween->nested && tween != sequence)
        timeline->Insert(start(*timeline), TweenPlayer::Current().Release(*tween));
}

} // namespace

Tween::Tween(Playback& playback) : playback(playback) {}

Tween Tween::SetEase(Ease ease) const
{
    if (playback)
        playback->ease = ease;
    return *this;
}

Tween Tween::SetId(std::string id) const
{
    if (playback)
        TweenPlayer::Current().SetId(*playback, std::move(id));
    return *this;
}

Tween Tween::SetTarget(const Object& target) const
{
    if (playback)
        TweenPlayer::Current().SetTarget(*playback, target);
    return *this;
}

Tween Tween::SetUnscaled() const
{
    if (playback)
        playback->unscaled = true;
    return *this;
}

Tween Tween::SetLoops(int count) const
{
    // A sequence has already counted the tween's length when it joined, so the loops are fixed
    // from then on.
    if (playback && !playback->nested)
        playback->loops = count == 0 ? 1 : count;
    return *this;
}

Tween Tween::OnLoop(Action action) const
{
    if (playback)
        playback->onLoop.push_back(std::move(action));
    return *this;
}

Tween Tween::OnKill(Action action) const
{
    if (playback)
        playback->onKill.push_back(std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    if (playback)
        playback->onComplete.push_back(std::move(action));
    return *this;
}

void Tween::Kill() const
{
    if (playback)
        TweenPlayer::Current().Kill(*playback);
}

Sequence Sequence::Append(const Tween& tween) const
{
    // Extending by nothing marks the current end as the last start; Insert then adds the length.
    // In a sequence of 2 seconds, a tween of 3 starts at 2 and makes it 5.
    Nest(playback, tween.playback, [](Timeline& timeline) { return timeline.Extend(0); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const
{
    // A joined tween that outlasts the appended one lengthens the sequence, so the next Append
    // waits for it.
    Nest(playback, tween.playback, [](Timeline& timeline) { return timeline.LastStart(); });
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const
{
    // This leaves the last start alone, so a later Join still goes with what was appended.
    Nest(playback, tween.playback, [seconds](Timeline&) { return seconds > 0 ? seconds : 0; });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    // The wait counts as the last stretch: a Join right after it starts when the wait does.
    if (Timeline* timeline = TimelineOf(playback))
        timeline->Extend(seconds);
    return *this;
}

} // namespace tapgrove
