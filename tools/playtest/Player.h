#pragma once

#include "playtest/Driver.h"

namespace tapgrove {

/// Plays the shipped game by what is on the screen, in any language, and closes the ads in its way. Each step waits
/// until it can be taken, and throws `std::runtime_error` when it cannot.
class Player {
public:
    enum class Weapon { RichHand, FruitKnife, ClawHammer };

    /// What the game is waiting for.
    enum class Prompt { Nothing, Menu, OpeningPick, Turn, Shop, BossReward };

    explicit Player(Driver& driver) : driver(driver) {}

    /// From the splash or the menu, up to the opening pick.
    void StartNewGame(Weapon weapon = Weapon::RichHand);
    /// From the splash or the menu, up to the saved turn.
    void Continue();
    /// Takes the coins, which change nothing about a fight, and waits for the first turn.
    void TakeOpeningPick();

    /// Those who can be seen on the field.
    std::vector<ScreenObject> Humans() const;
    /// False when no click or no human is left.
    bool TapHuman();
    /// Waits until the night is over.
    void EndTurn();
    /// Taps and ends turns until the field is empty.
    void ClearWave();
    void LeaveShop();
    void TakeBossReward();

    /// Answers prompts in the plainest way, buying nothing, until `done` holds at one or the run has ended.
    void PlayUntil(const std::function<bool()>& done);

    /// A turn counts once its whole wave stands.
    Prompt WaitForPrompt();
    void WaitFor(Prompt expected);

private:
    Prompt CurrentPrompt() const;
    void TapAndWaitOut(Prompt prompt, std::string_view path);

    Driver& driver;
};

} // namespace tapgrove
