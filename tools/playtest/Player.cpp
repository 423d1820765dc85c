/*
 * Plays by looking at the screen, working out what the game is asking for and tapping the object
 * with the right path. What it asks for is told by which button can be tapped, and counts only
 * when two looks in a row agree. While waiting, it also closes ads and notes the round and the
 * result. `PlayUntil` strings the single steps together, and its loop and the waits have limits,
 * so a game that is stuck ends in an exception.
 */
#include "playtest/Player.h"

#include "engine/core/Names.h"

#include <stdexcept>

namespace tapgrove {
namespace {

using Prompt = Player::Prompt;

/// Longer than the gap between two humans of a wave.
constexpr double SettleSeconds = 0.3;
// At 0.3 seconds a look, this allows about 300 looks.
constexpr double PatienceSeconds = 90;
// Limits the taps and ended turns within one wave, and separately the prompts answered in one
// `PlayUntil`.
constexpr int MaxMoves = 5000;

// In the order of `Weapon`, whose value is the index: RichHand is 0 and so takes "Board/First".
constexpr std::string_view WeaponSlots[] = {"Board/First", "Board/Second", "Board/Third"};
constexpr std::string_view NewGameButton = "Front/NewGame";
constexpr std::string_view OpeningCoins = "Board/Purse";
constexpr std::string_view EndTurnButton = "TurnButtons/EndTurn";
constexpr std::string_view LeaveButton = "Leave";

bool CanTap(const View& view, std::string_view path)
{
    const std::optional<ScreenObject> seen = view.ByPath(path);
    return seen && seen->tappable;
}

/// The shop has such cards too, beside its Leave button.
std::string FirstEnhancementCard(const View& view)
{
    const std::vector<ScreenObject> cards = view.WithComponent("EnhancementOfferWidget");
    // Without a card, the words "no card" are looked up like any other path, which spares the
    // callers a case of their own.
    return cards.empty() ? "no card" : cards.front().path;
}

} // namespace

void Player::StartNewGame(Weapon weapon)
{
    WaitFor(Prompt::Menu);
    driver.TapPath(NewGameButton);
    driver.TapPath(WeaponSlots[static_cast<int>(weapon)]);
    WaitFor(Prompt::OpeningPick);
}

void Player::Continue()
{
    TapAndWaitOut(Prompt::Menu, "Front/Continue");
    WaitFor(Prompt::Turn);
}

void Player::TakeOpeningPick()
{
    TapAndWaitOut(Prompt::OpeningPick, OpeningCoins);
    WaitFor(Prompt::Turn);
}

std::vector<ScreenObject> Player::Humans() const
{
    return driver.Look().WithComponent(HumanComponent);
}

bool Player::TapHuman()
{
    if (driver.Look().ByPath("TurnButtons/OutOfClicks"))
        return false;
    const std::vector<ScreenObject> humans = Humans();
    if (humans.empty())
        return false;
    // Prefers a human whose centre a tap would reach. If all are covered, the first is tapped
    // anyway, and the move still counts towards the limit in `ClearWave`.
    const auto uncovered = std::find_if(humans.begin(), humans.end(), [](const auto& human) { return human.tappable; });
    driver.Tap(uncovered != humans.end() ? *uncovered : humans.front());
    driver.Frames(2);
    return true;
}

void Player::EndTurn()
{
    driver.TapPath(EndTurnButton);
    WaitForPrompt();
}

void Player::ClearWave()
{
    WaitFor(Prompt::Turn);
    // Each pass is one tap or one ended turn, and the field is looked at afresh before the next.
    for (int move = 0; !Humans().empty(); ++move) {
        if (move == MaxMoves)
            throw std::runtime_error("The wave cannot be cleared.");
        if (TapHuman())
            continue;
        // Not `EndTurn`: should the night empty the field, that would wait on into the next wave.
        driver.TapPath(EndTurnButton);
        // Running out of time throws nothing here; the loop just looks at the field again.
        driver.WaitUntil([this] { return CurrentPrompt() != Prompt::Nothing; }, PatienceSeconds);
    }
}

void Player::LeaveShop()
{
    TapAndWaitOut(Prompt::Shop, LeaveButton);
}

void Player::TakeBossReward()
{
    // Needed although `TapAndWaitOut` waits too, because the card's path is read from the screen
    // before that call begins.
    WaitFor(Prompt::BossReward);
    TapAndWaitOut(Prompt::BossReward, FirstEnhancementCard(driver.Look()));
}

void Player::PlayUntil(const std::function<bool()>& done)
{
    for (int move = 0; move < MaxMoves; ++move) {
        const Prompt prompt = WaitForPrompt();
        // `done` is asked only at a settled prompt, never in the middle of a wave, as `ClearWave`
        // plays a wave to its end. The menu means that the run is over.
        if (prompt == Prompt::Menu || done())
            return;
        if (prompt == Prompt::OpeningPick)
            TakeOpeningPick();
        else if (prompt == Prompt::Shop)
            LeaveShop();
        else if (prompt == Prompt::BossReward)
            TakeBossReward();
        else
            ClearWave();
    }
    throw std::runtime_error("The run does not end.");
}

Prompt Player::PromptOf(const View& view)
{
    // Kept in a variable because the list below holds only a view of it.
    const std::string rewardCard = FirstEnhancementCard(view);
    // The first match wins, so the order matters: a shop shows Leave as well as cards, and testing
    // the cards first would take it for a boss reward.
    for (const auto& [path, prompt] : {std::pair{NewGameButton, Prompt::Menu},
                                       {OpeningCoins, Prompt::OpeningPick},
                                       {LeaveButton, Prompt::Shop},
                                       {rewardCard, Prompt::BossReward},
                                       {EndTurnButton, Prompt::Turn}}) {
        if (CanTap(view, path))
            return prompt;
    }
    return Prompt::Nothing;
}

Prompt Player::WaitForPrompt()
{
    // Starts as Nothing with no humans, which is never accepted, so at least two looks are needed.
    std::pair<Prompt, std::size_t> before{};
    for (double waited = 0; waited < PatienceSeconds; waited += SettleSeconds) {
        const View view = driver.Glance();
        if (CanTap(view, "Ad/Close"))
            driver.TapPath("Ad/Close");
        NoteAnnouncements(view);
        // The number of humans must hold still too. Looks that give a turn with 3, 4 and 4 humans
        // return at the third, when the wave has stopped growing.
        const std::pair now(PromptOf(view), view.WithComponent(HumanComponent).size());
        if (now.first != Prompt::Nothing && now == before)
            return now.first;
        before = now;
        driver.Wait(SettleSeconds);
    }
    throw std::runtime_error("The game asks for nothing in the scene " + driver.Look().scene + ".");
}

void Player::NoteAnnouncements(const View& view)
{
    // Without a banner the number is 0, and the last round noted stays.
    if (const int chapter = view.NumberAt("ChapterBanner/Label"); chapter > 0)
        round = chapter;
    if (const bool won = view.ByPath("Win/Note").has_value(); won || view.ByPath("Loss/Note"))
        result = won ? Result::Won : Result::Lost;
}

void Player::WaitFor(Prompt expected)
{
    // Waits for any settled prompt, then compares. A wrong one throws at once rather than being
    // waited out.
    if (const Prompt prompt = WaitForPrompt(); prompt != expected)
        throw std::runtime_error(fmt::format("The game is at {}, not at {}.", EnumName(prompt), EnumName(expected)));
}

void Player::TapAndWaitOut(Prompt prompt, std::string_view path)
{
    WaitFor(prompt);
    driver.TapPath(path);
    // Nothing counts as a change too, so this shows only that the old prompt has gone, not that
    // the next has come.
    if (!driver.WaitUntil([&] { return CurrentPrompt() != prompt; }, 5))
        throw std::runtime_error(fmt::format("Tapping {} leads nowhere.", path));
}

} // namespace tapgrove
