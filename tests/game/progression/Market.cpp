/*
 * Sets up the shop, the backpack and the potion bar for tests and gives them ways to find objects,
 * fill slots and stock offers. The constructor spawns the scene and then looks up the managers and
 * panels. Skill and Potion take their texts from the catalogue but fix the prices, and Own and
 * Stock build on them, so expected balances can be worked out by hand. Contents turns a row of
 * slots into one line of text for comparison.
 */
#include "Market.h"

namespace tapgrove {
namespace {

// The sorting orders put the offers at the back, the belongings above them and the enlarged card
// in front.
constexpr std::string_view Objects = R"([
    {"name": "Camera", "components": {"Camera": {}}},
    {"name": "Tweens", "components": {"TweenService": {"coinFxTemplate": "fx/FlyingCoin"}}},
    {"include": "gameplay/Progression"},
    {"include": "gameplay/Wallet", "components": {"ShopManager": {"refreshBaseCost": 1, "refreshCostIncrease": 1}}},
    {"name": "Back", "components": {"Canvas": {"sortingOrder": 100}}, "children": [{"include": "gameplay/Offers"}]},
    {"name": "Middle", "components": {"Canvas": {"sortingOrder": 200}}, "children": [{"include": "gameplay/Belongings"}]},
    {"name": "Front", "components": {"Canvas": {"sortingOrder": 1000}}, "children": [{"include": "gameplay/Focus"}]}
])";

} // namespace

Market::Market()
{
    Content::Spawn(Objects);
    wallet = ShopManager::Instance();
    skills = SkillManager::Instance();
    potions = PotionManager::Instance();
    enhancements = EnhancementManager::Instance();
    backpack = Scene::Find<SkillInventoryPanel>();
    bar = Scene::Find<PotionInventoryPanel>();
    Frames(2);
}

SceneObject& Market::At(std::string_view path)
{
    SceneObject* found = nullptr;
    for (SceneObject* root : Scene::Roots()) {
        root->ForEachInTree([&](SceneObject& object) {
            // The added slashes make the path match whole names: "Bin" does not find "/SellBin".
            // If several objects match, the first one visited wins.
            if (!found && ("/" + object.Path()).ends_with("/" + std::string(path)))
                found = &object;
        });
    }
    if (!found)
        throw std::runtime_error("There is no " + std::string(path));
    return *found;
}

OfferCard& Market::OfferIn(std::string_view panel, int place)
{
    // Places count from 0 and include hidden cards. A place that does not exist throws.
    return *At(panel).GetAllInChildren<OfferCard>().at(static_cast<std::size_t>(place));
}

SkillOption Market::Skill(SkillId id) const
{
    // The id must be in the shipped catalogue, as its definition is used without a check.
    SkillOption option = SkillManager::CreateOption(*skills->GetDefinition(id));
    option.cost = 10;
    option.sellPrice = 2;
    return option;
}

PotionOption Market::Potion(PotionId id) const
{
    PotionOption option = potions->CreateOption(*potions->GetDefinition(id));
    option.cost = 5;
    option.sellPrice = 3;
    return option;
}

void Market::Own(std::initializer_list<SkillId> ids)
{
    for (SkillId id : ids)
        EXPECT_TRUE(backpack->TryAcceptOffer(Skill(id), nullptr, true));
    Frames();
}

void Market::Own(std::initializer_list<PotionId> ids)
{
    for (PotionId id : ids) {
        // Potions are paid for, so the coins are added first. They equal the cost set in Potion,
        // which leaves the balance as it was unless a discount applies.
        wallet->AddCoins(5);
        EXPECT_TRUE(bar->TryAcceptOffer(Potion(id), nullptr));
    }
    Frames();
}

void Market::OpenShop(int coins)
{
    // Replaces the balance instead of adding to it.
    wallet->ApplySaveData(coins);
    wallet->OpenShop(CountFinish());
    Wait(0.6);
}

void Market::Stock(std::initializer_list<SkillId> ids)
{
    std::vector<SkillOption> options;
    for (SkillId id : ids)
        options.push_back(Skill(id));
    // Comes after OpenShop in a test, because opening makes a draw of its own. The empty callback
    // means that `finished` does not count this selection.
    SkillChoiceUI::Instance()->Show(options, {});
    Frames();
}

void Market::Stock(std::initializer_list<PotionId> ids)
{
    std::vector<PotionOption> options;
    for (PotionId id : ids)
        options.push_back(Potion(id));
    PotionChoiceUI::Instance()->Show(options, {});
    Frames();
}

std::string Market::Contents(const CardRow& row)
{
    // Each slot adds a name or "-", so the text is empty only before the first slot and no space
    // leads.
    std::string text;
    for (const CardSlot* slot : row.Slots()) {
        text += text.empty() ? "" : " ";
        // By what is really in the slot, so that a card drawn in the wrong place shows.
        EXPECT_EQ(slot->Anchor().GetInChildren<SlotCard>(), slot->CurrentCard());
        if (const auto* skill = slot->Anchor().GetInChildren<SkillInventoryCard>())
            text += EnumName(skill->Option().id);
        else if (const auto* potion = slot->Anchor().GetInChildren<PotionInventoryCard>())
            text += EnumName(potion->Option().id);
        else
            text += "-";
    }
    return text;
}

Action Market::CountFinish()
{
    // The action keeps a pointer to the fixture, so it must not run after the test has ended.
    return Action::Unbound([this] { ++finished; });
}

} // namespace tapgrove
