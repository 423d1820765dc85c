#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <string>

namespace tapgrove {

class Playback;

/// A handle to a running tween, as the makers in `Tweens.h` give it. It reads as empty once the tween has completed
/// or was killed, and whatever is asked of an empty handle does nothing. A routine can `co_await` it.
///
/// A tween begins in the next tween phase of a frame, and takes its start value then. It is killed when its target
/// is destroyed.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Playback& playback);

    explicit operator bool() const { return playback.Get() != nullptr; }

    Tween SetEase(Ease ease) const;
    /// A name for `Tweens::KillId`.
    Tween SetId(std::string id) const;
    /// What `Tweens::KillTarget` finds it by, in place of what its maker was given.
    Tween SetTarget(const Object& target) const;
    /// Follows real time, whatever the time scale. Inside a sequence, the sequence's clock counts.
    Tween SetUnscaled() const;
    /// Plays `count` times, each from the start; 0 is once, and a negative count is endless. Set it before the tween
    /// joins a sequence, where an endless tween plays once.
    Tween SetLoops(int count) const;

    // Each call adds a callback to those the tween already has.

    /// At the end of every loop, the last one included.
    Tween OnLoop(Action action) const;
    /// As soon as the tween is over, whether it was killed or has completed: the place to put things in order.
    Tween OnKill(Action action) const;
    /// When it has reached its end, after the kill callbacks, so that it may start whatever comes next.
    Tween OnComplete(Action action) const;

    /// Stops it where it is. It does nothing to a tween inside a sequence.
    void Kill() const;

    auto operator co_await() const
    {
        return Until([tween = *this] { return !tween; });
    }

private:
    friend class Sequence;

    Ref<Playback> playback;
};

/// Tweens and waits in a row; `Tweens::NewSequence()` makes one. It takes over the tweens it is given, which
/// must not have begun. It is killed once all that they animate is destroyed.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Plays after all that is in the sequence so far.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    /// Starts some seconds after the sequence does.
    Sequence Insert(float seconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;

    // The setters of `Tween`, so that a chain of them still gives a sequence.
    Sequence SetId(std::string id) const { return After(Tween::SetId(std::move(id))); }
    Sequence SetTarget(const Object& target) const { return After(Tween::SetTarget(target)); }
    Sequence SetUnscaled() const { return After(Tween::SetUnscaled()); }
    Sequence SetLoops(int count) const { return After(Tween::SetLoops(count)); }
    Sequence OnLoop(Action action) const { return After(Tween::OnLoop(std::move(action))); }
    Sequence OnKill(Action action) const { return After(Tween::OnKill(std::move(action))); }
    Sequence OnComplete(Action action) const { return After(Tween::OnComplete(std::move(action))); }
    /// Only the tweens inside have an ease.
    void SetEase(Ease) const = delete;

private:
    Sequence After(const Tween&) const { return *this; }
};

} // namespace tapgrove
