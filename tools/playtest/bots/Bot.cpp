/*
 * Plays a run as a loop of prompts: `Step` waits for the next one and answers it, and `Play`
 * repeats that until no prompt of the run is left. Turns and shop visits are loops of their own,
 * in which `Fight` or `Trade` makes one move at a time on a fresh `Glance` until it returns false.
 * Derived bots override those moves, while the counting, the diary and the time a person would
 * need stay here. Both kinds of loop have a limit and throw beyond it, so a stuck game ends as an
 * error.
 */
#include "playtest/bots/Bot.h"

#include "engine/core/Strings.h"

#include <stdexcept>

namespace tapgrove {
namespace {

using Prompt = Player::Prompt;

// What a person takes on top of the game's own animations. They are counted and not waited, which keeps a run fast.
constexpr double SecondsToAim = 0.35;
constexpr double SecondsToPlanATurn = 2;
constexpr double SecondsToReadOffers = 12;
constexpr double SecondsToTrade = 2;

/// Several times what any run needs.
constexpr int MaxPrompts = 600;
constexpr int MaxMovesAtAPrompt = 500;
/// Until coins have flown to the counter.
constexpr double CoinFlightSeconds = 1.5;

/// Repeats a move until it says that there is none left.
template <class Move>
void Exhaust(Move move)
{
    // The limit is checked after a move that succeeded, so the 501st in a row throws.
    for (int count = 0; move(); ++count) {
        if (count == MaxMovesAtAPrompt)
            throw std::runtime_error("A turn or a shop visit does not end.");
    }
}

} // namespace

RunReport Bot::Play(Player::Weapon weapon)
{
    // The report, the thinking time and the diary gather in members that are not reset here, so
    // each run needs a new bot.
    player.StartNewGame(weapon);
    const double start = driver.SecondsRun();
    for (int prompts = 0; Step(); ++prompts) {
        if (prompts == MaxPrompts)
            throw std::runtime_error(fmt::format("The run stalls in round {}.", player.Round()));
    }
    report.result = player.LastResult();
    report.round = player.Round();
    // Thinking was only added up, so it joins the driver's clock here: 300 seconds run and 180
    // thought make 8 minutes.
    report.minutes = (driver.SecondsRun() - start + secondsThought) / 60;
    return report;
}

bool Bot::Step()
{
    switch (player.WaitForPrompt()) {
    case Prompt::OpeningPick:
        secondsThought += SecondsToReadOffers;
        TakeGift();
        return true;
    case Prompt::Turn:
        PlayTurn();
        return true;
    case Prompt::Shop:
        VisitShop();
        return true;
    case Prompt::BossReward:
        secondsThought += SecondsToReadOffers;
        TakeReward();
        return true;
    case Prompt::Nothing:
    case Prompt::Menu:
        break;
    }
    return false;
}

void Bot::PlayTurn()
{
    secondsThought += SecondsToPlanATurn;
    View view = driver.Glance();
    NoteTurn(view);
    Exhaust([&] {
        if (!Fight(view)) {
            // `value` throws when the button is not in the view, which ends the run as an error
            // instead of looping on.
            EndTurn(view.ByPath("TurnButtons/EndTurn").value());
            return false;
        }
        view = driver.Glance();
        // A move can itself take the game out of the turn; the loop then stops without pressing
        // the button.
        return Player::PromptOf(view) == Prompt::Turn;
    });
}

void Bot::EndTurn(const ScreenObject& button)
{
    ++report.nights;
    Tap(button);
    // The button does nothing while last night's sleepers are still on their way home.
    Exhaust([&] {
        const View view = driver.Glance();
        // A press counts as refused while the turn prompt is still up with 0 clicks; any other
        // view ends the loop.
        const bool wasRefused = Player::PromptOf(view) == Prompt::Turn && Clicks(view) == 0;
        if (wasRefused) {
            driver.Tap(button);
            driver.Wait(SecondsToAim);
        }
        return wasRefused;
    });
}

void Bot::VisitShop()
{
    ++report.shopVisits;
    driver.Wait(CoinFlightSeconds);
    // The 1.5 seconds of coin flight were really waited, so only 10.5 of the 12 are added and none
    // is counted twice.
    secondsThought += SecondsToReadOffers - CoinFlightSeconds;
    const View shop = driver.Glance();
    // Coins and prices are read before the first trade, since buying, selling and refreshing
    // change both.
    report.coinsBrought += Coins(shop);
    for (const Offer& offer : Offers(shop))
        report.pricesAsked += offer.price;
    diary += fmt::format("  shop, {} coins\n", Coins(shop));
    Exhaust([this] { return Trade(driver.Glance()); });
    player.LeaveShop();
}

void Bot::NoteTurn(const View& view)
{
    int toughness = 0;
    const std::vector<ScreenObject> humans = view.WithComponent(Player::HumanComponent);
    for (const ScreenObject& human : humans)
        toughness += Toughness(human);
    int health = 0;
    for (const ScreenObject& resource : Resources(view))
        health += NumberAfter(resource.hover);
    // `nights` counts the turns already ended, so the first line of a run says night 0.
    diary += fmt::format("round {}, night {}: {} humans of {} HP and armor, {} clicks, resources at {}\n",
                         player.Round(), report.nights, humans.size(), toughness, Clicks(view), health);
}

std::vector<Bot::Offer> Bot::Offers(const View& view)
{
    using enum Offer::Kind;
    std::vector<Offer> offers;
    for (const auto& [component, kind] : {std::pair{"SkillOfferDragSource", Skill},
                                          {"PotionOfferDragSource", Potion},
                                          {"EnhancementOfferDragSource", Enhancement}}) {
        for (const ScreenObject& card : view.WithComponent(component)) {
            if (!card.tappable)
                continue;
            // A potion shows its name and price only under the pointer.
            if (kind == Potion)
                driver.MoveTo(card);
            const View read = kind == Potion ? driver.Glance() : view;
            // A potion has a child for its name. For other cards the path is the card's own, and
            // the first line of its joined text is the name.
            const std::optional<ScreenObject> name = read.ByPath(card.path + (kind == Potion ? "/Name" : ""));
            if (!name || name->text.empty())
                throw std::runtime_error(fmt::format("The offer {} shows no name.", card.path));
            offers.push_back({kind, card.path, std::string(Split(name->text, '\n').front()),
                              read.NumberAt(card.path + (kind == Potion ? "/Cost" : "/Price/Amount"))});
        }
    }
    return offers;
}

int Bot::Toughness(const ScreenObject& human)
{
    return NumberAfter(human.hover, "HP:") + NumberAfter(human.hover, "Armor:");
}

std::vector<ScreenObject> Bot::Resources(const View& view)
{
    return view.WithComponent("ResourceShieldController");
}

void Bot::Tap(const ScreenObject& target)
{
    secondsThought += SecondsToAim;
    driver.Tap(target);
}

bool Bot::Buy(const Offer& offer)
{
    secondsThought += SecondsToTrade;
    driver.TapPath(offer.path);
    // Success is read off the screen: a card that is still on offer was not bought. The seconds of
    // trading count either way.
    if (driver.Glance().ByPath(offer.path))
        return false;
    ++report.purchases;
    diary += fmt::format("  bought {} for {}\n", offer.name, offer.price);
    return true;
}

void Bot::Sell(const ScreenObject& card)
{
    secondsThought += SecondsToTrade;
    driver.Drag(card, driver.Glance().ByPath("SellBin").value());
    // The counter must have the new coins before the next view is read.
    driver.Wait(CoinFlightSeconds);
    diary += "  sold a card\n";
}

void Bot::RefreshShop()
{
    secondsThought += SecondsToReadOffers / 2;
    driver.TapPath("Board/Refresh");
    player.WaitFor(Prompt::Shop);
    diary += "  refreshed\n";
}

} // namespace tapgrove
