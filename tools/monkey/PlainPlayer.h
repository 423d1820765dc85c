#pragma once

#include "playtest/Driver.h"

namespace tapgrove {

/// Someone who only wants to get on with the game. Unlike `Player` it expects nothing: each move answers whatever is
/// on screen then. It never quits, so a run that can only be abandoned counts as stuck.
class PlainPlayer {
public:
    explicit PlainPlayer(Driver& driver);

    /// Has it end turns, and tap no human, until it has seen a night.
    void WaitForANight() { awaitsNight = true; }
    /// Taps the one thing most worth tapping and gives its path, or else waits a moment.
    std::string Move();

    /// How often it has seen a new wave begin, or the menu after a run.
    int Milestones() const { return milestones; }
    /// Throws `std::runtime_error` when the last milestone is too long ago, or the clock has been slow for too long.
    void RequireNotStuck() const;

private:
    std::optional<ScreenObject> Choose(const View& view);
    void NoteProgress();

    Driver& driver;
    bool awaitsNight = false;
    bool triedContinue = false;
    /// The round and the wave; zeros off the field.
    std::pair<int, int> place;
    int milestones = 0;
    double lastMilestone;
    double lastFullSpeed;
};

} // namespace tapgrove
