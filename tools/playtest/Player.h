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

    enum class Result { None, Won, Lost };

    /// What tells a human from the other things on screen.
    static constexpr std::string_view HumanComponent = "TraitContainer";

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
    /// Taps something that ends the prompt, and waits until it has.
    void TapAndWaitOut(Prompt prompt, std::string_view path);
    static Prompt PromptOf(const View& view);

    // What the chapter banner and the result panel last said while the player was waiting.
    int Round() const { return round; }
    Result LastResult() const { return result; }

private:
    Prompt CurrentPrompt() const { return PromptOf(driver.Glance()); }
    void NoteAnnouncements(const View& view);

    Driver& driver;
    int round = 1;
    Result result = Result::None;
};

} // namespace tapgrove
