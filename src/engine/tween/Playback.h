#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>
#include <vector>

namespace tapgrove {

/// What a `Tween` is a handle to: its place in time, its loops and its callbacks. Subclasses say what one loop does.
class Playback : public Object {
public:
    /// Moves forward to some seconds after its start, and completes if that is the end or beyond.
    void PlayTo(double seconds);
    /// Puts what it animates back as it was at the start, ready to play again.
    void Rewind();
    /// With all its loops; infinite for an endless one.
    double Length() const;

    /// What it animates is gone.
    virtual bool IsOrphaned() const { return hasTarget && !target; }
    /// It is bound to something that can go.
    virtual bool IsBound() const { return hasTarget; }

    bool IsOver() const { return !GetHandle().IsAlive(); }
    /// Empties every handle to it.
    virtual void Retire() { Expire(); }
    /// Its own, after those of what is nested in it.
    virtual void CollectKillCallbacks(std::vector<Action>& all) const
    {
        all.insert(all.end(), onKill.begin(), onKill.end());
    }

    Ease ease = Ease::OutQuad;
    /// Negative for endless.
    int loops = 1;
    bool unscaled = false;
    bool nested = false;
    /// For one that is not nested: its own clock, and where the player keeps it.
    double elapsed = 0;
    std::size_t slot = 0;

    std::string id;
    Ref<const Object> target;
    int targetId = 0;
    bool hasTarget = false;

    std::vector<Action> onLoop;
    std::vector<Action> onKill;
    std::vector<Action> onComplete;

protected:
    virtual double LoopLength() const = 0;
    virtual void PlayLoopTo(double seconds) = 0;
    virtual void RewindLoop() = 0;

private:
    int loopsDone = 0;
    bool completed = false;
};

/// Runs the actions that are in the list now; they may add to it.
void RunActions(const std::vector<Action>& actions);

/// A change of one value. A subclass gives the value; this class gives the timing.
class Change : public Playback {
public:
    Change(const Object& subject, float seconds) : subject(&subject), seconds(seconds > 0 ? seconds : 0) {}

    bool IsOrphaned() const override { return !subject || Playback::IsOrphaned(); }
    bool IsBound() const override { return true; }

protected:
    /// Takes the start value.
    virtual void Begin() = 0;
    /// `progress` is eased: 0 at the start, 1 at the end, and perhaps beyond either in between.
    virtual void Apply(float progress) = 0;

private:
    double LoopLength() const override { return seconds; }
    void PlayLoopTo(double time) override;
    void RewindLoop() override;

    Ref<const Object> subject;
    double seconds;
    bool begun = false;
};

/// What a `Sequence` is a handle to: playbacks, each at its time.
class Timeline final : public Playback {
public:
    void Insert(double start, std::unique_ptr<Playback> playback);
    /// Adds a stretch at the end and gives its start.
    double Extend(double seconds);
    /// The start of the stretch that was added last.
    double LastStart() const { return lastStart; }

    bool IsOrphaned() const override;
    bool IsBound() const override;
    void Retire() override;
    void CollectKillCallbacks(std::vector<Action>& all) const override;

private:
    struct Step {
        double start;
        std::unique_ptr<Playback> playback;
    };

    double LoopLength() const override { return length; }
    void PlayLoopTo(double seconds) override;
    void RewindLoop() override;

    /// By their start.
    std::vector<Step> steps;
    double length = 0;
    double lastStart = 0;
};

} // namespace tapgrove
