/*
 * Plays by a fixed ranking of cards and by simple sums over what hovering texts say. In a turn it
 * spends its clicks on the most harmful human that dies soonest, then drinks what potions fit. In
 * the shop each call of `Trade` makes one purchase, with a sale before it if the hand is full, or
 * one refresh. Cards in hand are known by id through `names`, so a purchase must be followed by
 * `Remember` before the next card is taken.
 */
#include "playtest/bots/SensibleBot.h"

#include <algorithm>
#include <cmath>

namespace tapgrove {
namespace {

constexpr std::string_view SkillCard = "SkillInventoryCard";
constexpr std::string_view PotionCard = "PotionInventoryCard";
constexpr std::string_view HealingPotion = "Spring Water";
constexpr std::string_view SleepingPotion = "Moon Milk";

/// A card that gains less is left on the shelf.
constexpr float LeastGain = 2.5f;
constexpr int AlarmingBirthPercent = 20;
/// The bot refreshes only while it has this many times the price.
constexpr int RefreshReserve = 8;

/// From 1 to 10. A card that is not listed is taken for a poor one.
float Opinion(std::string_view name)
{
    // Names must match to the letter: "Timber" without its exclamation mark would be worth 1, as
    // would an empty name.
    static const std::map<std::string_view, float> opinions{
        {"Whetted Blade", 10}, {"Shockwave", 9},    {"Night Rain", 8},    {"Heavy Hand", 7},     {"On a Roll", 7},
        {"Wild Fury", 7},      {"Timber!", 7},      {"Full Pack", 6},     {"Practice", 6},       {"Deep Roots", 6},
        {"Lucky Strike", 6},   {"Rich Soil", 6},    {"Spare Finger", 5},  {"Evening Tide", 5},   {"Thunderclap", 4},
        {"Head Start", 4},     {"Good Rest", 4},    {"Lullaby", 3},       {"Bullseye", 3},       {"Seed Stall", 3},
        {"Guardian", 3},       {"Bounty", 3},       {"Iron Knuckles", 9}, {"Second Wind", 9},    {"Hay Fever", 8},
        {"Old Growth", 6},     {"Wide Satchel", 5}, {HealingPotion, 4},   {SleepingPotion, 2.5f}};
    const auto found = opinions.find(name);
    return found == opinions.end() ? 1 : found->second;
}

bool Says(const ScreenObject& seen, std::string_view words)
{
    return seen.hover.find(words) != std::string::npos;
}

bool IsFull(const View& view, std::string_view card, std::string_view slot)
{
    return view.WithComponent(card).size() >= view.WithComponent(slot).size();
}

/// The item with the highest score; there must be one.
template <class T, class Score>
T Highest(const std::vector<T>& items, Score score)
{
    const auto lower = [&](const T& a, const T& b) { return score(a) < score(b); };
    // Among equals the first wins. For an empty list the index is 0 and `at` throws, which fails
    // the run.
    return items.at(static_cast<std::size_t>(std::max_element(items.begin(), items.end(), lower) - items.begin()));
}

} // namespace

void SensibleBot::TakeGift()
{
    const Offer gift = Best(Offers(driver.Glance()));
    // An unlisted gift is worth 1 and is left to the base class; one worth exactly 2.5 is still
    // taken.
    if (Opinion(gift.name) < LeastGain)
        return Bot::TakeGift();
    player.TapAndWaitOut(Player::Prompt::OpeningPick, gift.path);
    Remember(gift);
}

void SensibleBot::TakeReward()
{
    player.TapAndWaitOut(Player::Prompt::BossReward, Best(Offers(driver.Glance())).path);
}

Bot::Offer SensibleBot::Best(const std::vector<Offer>& offers)
{
    return Highest(offers, [](const Offer& offer) { return Opinion(offer.name); });
}

bool SensibleBot::Fight(const View& view)
{
    std::vector<ScreenObject> targets = view.WithComponent(Player::HumanComponent);
    // Potions wait until the clicks are spent or nobody is left. Each call drinks one, and the
    // turn ends when none fits.
    if (Clicks(view) == 0 || targets.empty()) {
        const std::optional<ScreenObject> potion = ChoosePotion(view);
        if (potion)
            Tap(*potion);
        return potion.has_value();
    }

    // The readout's low end: a human is not counted dead on a lucky roll.
    const int damage = std::max(1, view.NumberAt("Readout/Damage"));
    const auto urgency = [&](const ScreenObject& human) {
        // Harm per click: with 7 HP and armor, a damage of 3 needs 3 clicks, so a human who deals
        // 4 scores 5 / 3. The floor of 1 on the damage prevents a division by zero.
        const float clicks = std::ceil(static_cast<float>(Toughness(human)) / static_cast<float>(damage));
        float harm = 1 + static_cast<float>(NumberAfter(human.hover, "Damage:"));
        harm += Says(human, "entire resource") || Says(human, "to all resources") ? 8.0f : 0.0f;
        harm += Says(human, "eproduc") ? 2.0f : 0.0f;
        // A `Glance` works out `tappable` for buttons alone, so the object itself is asked. One
        // out of reach scores 0 and is chosen only if no other scores more.
        return IsTappable(*human.object) ? harm / clicks : 0;
    };
    ScreenObject target = Highest(targets, urgency);

    // A young house gets the clicks that the last human can spare; a grown one breeds too fast to be left standing.
    const bool canSpareOne = targets.size() == 1 && (Clicks(view) - 1) * damage >= Toughness(target);
    // With 3 clicks, a damage of 4 and a last human of 7, two clicks deal 8 and the third is
    // spare. If several houses fit, the last one is tapped.
    for (const ScreenObject& house : view.WithComponent("HouseStructure")) {
        if ((canSpareOne || NumberAfter(house.hover) >= AlarmingBirthPercent) && IsTappable(*house.object))
            target = house;
    }
    Tap(target);
    return true;
}

std::optional<ScreenObject> SensibleBot::ChoosePotion(const View& view) const
{
    const std::vector<ScreenObject> resources = Resources(view);
    // The hover text gives the health left and, after a slash, the full health: 12/20 counts as
    // harmed.
    const auto harmed = std::count_if(resources.begin(), resources.end(), [](const ScreenObject& resource) {
        return NumberAfter(resource.hover) < NumberAfter(resource.hover, "/");
    });
    const std::vector<ScreenObject> potions = view.WithComponent(PotionCard);
    for (const ScreenObject& potion : potions) {
        const bool heals = NameOf(potion) == HealingPotion;
        // Healing needs three quarters of the resources harmed: 3 of 4, but all of 3, since 2 * 4
        // is less than 3 * 3. Any other potion waits for three humans.
        if (heals ? harmed * 4 >= std::ssize(resources) * 3 : view.WithComponent(Player::HumanComponent).size() >= 3)
            return potion;
    }
    return std::nullopt;
}

bool SensibleBot::Trade(const View& view)
{
    const int coins = Coins(view);
    std::vector<Offer> offers = Offers(view);
    // The price is held against the coins in hand now; what a sale would bring is not counted in.
    std::erase_if(offers, [&](const Offer& offer) { return offer.price > coins || Gain(view, offer) < LeastGain; });
    if (offers.empty()) {
        // At a price of 5 it takes 40 coins to refresh. Returning true brings another call, which
        // sees the new offers.
        const bool isRich = coins >= RefreshReserve * view.NumberAt("Refresh/Price/Amount");
        if (isRich)
            RefreshShop();
        return isRich;
    }

    const Offer choice = Highest(offers, [&](const Offer& offer) { return Gain(view, offer); });
    // The sale comes first because a full hand has no slot for the new card.
    if (const std::optional<ScreenObject> card = InTheWayOf(view, choice))
        Sell(*card);
    // The same offer would be chosen again after a refusal, so the visit ends here.
    if (!Buy(choice))
        return false;
    Remember(choice);
    return true;
}

float SensibleBot::Gain(const View& view, const Offer& offer) const
{
    if (offer.kind == Offer::Kind::Potion) {
        // The first coins go to what lasts, and two potions in hand are enough.
        const bool wanted = player.Round() > 1 && view.WithComponent(PotionCard).size() < 2;
        return wanted ? Opinion(offer.name) : 0;
    }
    const std::optional<ScreenObject> card = InTheWayOf(view, offer);
    // What must be sold is set against the new card: in a full hand, a 6 that replaces a single 4
    // gains 2 and stays on the shelf, while a 9 gains 5.
    return Opinion(offer.name) - (card ? WorthOf(*card) : 0);
}

std::optional<ScreenObject> SensibleBot::InTheWayOf(const View& view, const Offer& offer) const
{
    if (offer.kind != Offer::Kind::Skill || !IsFull(view, SkillCard, "SkillInventorySlot"))
        return std::nullopt;
    const std::vector<ScreenObject> cards = view.WithComponent(SkillCard);
    const bool stacks =
        std::any_of(cards.begin(), cards.end(), [&](const ScreenObject& card) { return NameOf(card) == offer.name; });
    // Another copy joins the card already held and needs no slot, so nothing has to go.
    if (stacks)
        return std::nullopt;
    // The sign is turned so that the highest score is the card worth least.
    return Highest(cards, [this](const ScreenObject& card) { return -WorthOf(card); });
}

std::string_view SensibleBot::NameOf(const ScreenObject& card) const
{
    const auto known = names.find(card.id);
    return known == names.end() ? std::string_view() : known->second;
}

float SensibleBot::WorthOf(const ScreenObject& card) const
{
    // A text without the sign gives 0 and counts as one copy. Three copies of a 6 are worth 18, so
    // a stack is rarely the one to go.
    const int copies = std::max(1, NumberAfter(card.text, "×"));
    return Opinion(NameOf(card)) * static_cast<float>(copies);
}

void SensibleBot::Remember(const Offer& taken)
{
    // The new card is the one whose id has no name yet. `try_emplace` leaves the known ones alone,
    // so this must run after the card has reached the hand.
    for (const ScreenObject& card :
         driver.Glance().WithComponent(taken.kind == Offer::Kind::Skill ? SkillCard : PotionCard))
        names.try_emplace(card.id, taken.name);
}

} // namespace tapgrove
