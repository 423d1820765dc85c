#pragma once

#include "engine/core/Random.h"
#include "playtest/Harness.h"
#include "playtest/TemporaryFolder.h"

#include <map>

namespace tapgrove {

/// Plays the shipped game at random from a fresh install, and now and then hands over to a plain player, who must be
/// able to go on from wherever the game was left. A seed always gives the same play.
class Monkey {
public:
    /// How often each thing was done or reached.
    using Tally = std::map<std::string, std::int64_t>;

    Monkey(std::uint64_t seed, Tally& tally);

    /// Throws `std::runtime_error` for an error in the log, and where the plain player is stuck.
    void Play(int stretches);

    /// Has each deed and the game's log printed.
    void Narrate() { narrating = true; }
    Harness& Game() { return game; }

private:
    struct Deed {
        const char* name;
        float weight;
        void (Monkey::*perform)();
    };

    bool Chance(float chance) { return random.Value() < chance; }
    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[random.Index(choices.size())];
    }

    void ChooseSurroundings();
    void ChooseLuck();
    void DoAnything();
    /// Mostly on something that can be tapped, else on something that cannot, or anywhere.
    Spot Aim();

    void Tap();
    void TapRapidly();
    void TapTwoThings();
    void Drag();
    void HoldOrLetGo();
    void Hover();
    void Escape();
    void Idle();
    void Resize();
    void StepAway();
    void ToggleNetwork();
    void LowMemory();
    void PlayPlainly();
    void Relaunch();
    void SkipToAnotherWave();

    void RequireAWayOn(int milestones);
    void CheckLog();
    void Say(std::string_view text) const;

    RandomStream random;
    Tally& tally;
    TemporaryFolder dataFolder;
    Harness game;
    /// A click's damage; 0 leaves it to the game.
    int strength = 0;
    bool rich = false;
    bool narrating = false;
};

} // namespace tapgrove
