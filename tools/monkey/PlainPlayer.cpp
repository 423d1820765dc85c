/*
 * Chooses a single thing to tap from what is on screen, and keeps track of whether the game gets
 * anywhere. Each move looks, taps or lets 12 frames pass, and then compares the round and wave
 * with those it last noted. Being stuck is only found when the caller asks for it between moves.
 */
#include "monkey/PlainPlayer.h"

#include "engine/core/Time.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"

#include <algorithm>

namespace tapgrove {
namespace {

constexpr double PatienceSeconds = 600;
/// Longer than an ad that interrupts a slow motion.
constexpr double LongestSlowSeconds = 30;
constexpr int FramesBetweenLooks = 12;

/// What lies over the game comes first.
constexpr std::string_view Answers[] = {
    "Ad/Close", "Close", "Submit", "PausePanel/Continue", "CardFocus", "Board/First", "Back", "Board/Purse", "Leave"};

std::pair<int, int> Place()
{
    const HumanManager* run = HumanManager::Instance();
    return run ? std::pair(run->CurrentRound(), run->GetWaveManager()->WavesSpawned()) : std::pair(0, 0);
}

} // namespace

// Starts from the present place, so the wave it finds under way is no milestone.
PlainPlayer::PlainPlayer(Driver& driver)
    : driver(driver), place(Place()), lastMilestone(Time::RealNow()), lastFullSpeed(Time::RealNow())
{}

std::string PlainPlayer::Move()
{
    const std::optional<ScreenObject> target = Choose(driver.Look());
    if (target)
        driver.Tap(*target);
    else
        driver.Frames(FramesBetweenLooks);
    NoteProgress();
    return target ? target->path : "";
}

std::optional<ScreenObject> PlainPlayer::Choose(const View& view)
{
    const auto tappable = [&view](std::string_view path) {
        const std::optional<ScreenObject> seen = view.ByPath(path);
        return seen && seen->tappable ? seen : std::nullopt;
    };
    const auto anyTappable = [&view](std::string_view component) -> std::optional<ScreenObject> {
        const auto found = std::find_if(view.objects.begin(), view.objects.end(),
                                        [&](const ScreenObject& seen) { return seen.tappable && seen.Has(component); });
        return found == view.objects.end() ? std::nullopt : std::optional(*found);
    };

    for (const std::string_view path : Answers) {
        if (auto answer = tappable(path))
            return answer;
    }
    // A save from before the first wave leads back to the menu.
    if (auto resume = tappable("Front/Continue"); resume && !std::exchange(triedContinue, true))
        return resume;
    // Also reached when Continue has been tried once, so a save that leads back to the menu cannot
    // hold the player in a circle.
    if (auto newGame = tappable("Front/NewGame"))
        return newGame;
    if (auto reward = anyTappable("EnhancementOfferWidget"))
        return reward;

    auto endTurn = tappable("TurnButtons/EndTurn");
    // Without a tappable End Turn this returns nothing, and the player waits rather than tap a
    // human. While clicks are left, a human comes first.
    if (!endTurn || awaitsNight || view.ByPath("TurnButtons/OutOfClicks"))
        return endTurn;
    const auto human = anyTappable("TraitContainer");
    return human ? human : endTurn;
}

void PlainPlayer::NoteProgress()
{
    // Any other scale counts as slow, a pause at 0 included.
    if (Time::Scale() == 1)
        lastFullSpeed = Time::RealNow();
    if (const HumanManager* run = HumanManager::Instance(); run && run->IsNight())
        awaitsNight = false;
    const std::pair now = Place();
    const bool isBetweenRounds = now.first > 0 && now.second == 0;
    // Going from wave 3 of round 1 to round 2 passes through (2, 0), which is skipped without
    // being stored, so only (2, 1) counts. The menu's (0, 0) does count.
    if (!isBetweenRounds && std::exchange(place, now) != now) {
        ++milestones;
        lastMilestone = Time::RealNow();
    }
}

void PlainPlayer::RequireNotStuck() const
{
    // Comes first, since the checks below ask a running game.
    if (!driver.IsRunning())
        throw std::runtime_error("The game has quit by itself.");
    if (Time::RealNow() - lastFullSpeed > LongestSlowSeconds)
        throw std::runtime_error(fmt::format("Time is left at the scale {}.", Time::Scale()));
    if (Time::RealNow() - lastMilestone > PatienceSeconds)
        throw std::runtime_error(fmt::format("The player is stuck in the scene {}, at wave {} of round {}.",
                                             driver.Look().scene, Place().second, Place().first));
}

} // namespace tapgrove
