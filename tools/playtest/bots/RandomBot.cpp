/*
 * Plays by chance alone: each choice is an even draw from what the view offers, and two constants
 * set how often it drinks a potion or leaves the shop early.
 */
#include "playtest/bots/RandomBot.h"

namespace tapgrove {
namespace {

constexpr float ChanceToDrink = 0.1f;
constexpr float ChanceToLeave = 0.2f;

} // namespace

void RandomBot::TakeGift()
{
    player.TapAndWaitOut(Player::Prompt::OpeningPick, AnyOf(Offers(driver.Glance())).path);
}

bool RandomBot::Fight(const View& view)
{
    const std::vector<ScreenObject> potions = view.WithComponent("PotionInventoryCard");
    // The chance is drawn only with a potion in hand, so the number of draws depends on the run.
    const bool drinks = !potions.empty() && random.Value() < ChanceToDrink;
    const std::vector<ScreenObject> targets = drinks ? potions : view.WithComponent(Player::HumanComponent);
    if (targets.empty() || Clicks(view) == 0)
        return false;
    Tap(AnyOf(targets));
    return true;
}

bool RandomBot::Trade(const View& view)
{
    std::vector<Offer> offers = Offers(view);
    std::erase_if(offers, [coins = Coins(view)](const Offer& offer) { return offer.price > coins; });
    if (offers.empty() || random.Value() < ChanceToLeave)
        return false;
    // A refused purchase is ignored; the next call simply draws again.
    Buy(AnyOf(offers));
    return true;
}

void RandomBot::TakeReward()
{
    player.TapAndWaitOut(Player::Prompt::BossReward, AnyOf(Offers(driver.Glance())).path);
}

} // namespace tapgrove
