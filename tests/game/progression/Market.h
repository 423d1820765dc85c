#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/progression/backpack/CardSlot.h"
#include "game/progression/backpack/PotionInventoryCard.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/backpack/SkillInventoryCard.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/offers/EnhancementChoiceUI.h"
#include "game/progression/offers/OfferCard.h"
#include "game/progression/offers/PotionChoiceUI.h"
#include "game/progression/offers/SkillChoiceUI.h"
#include "game/progression/potions/PotionManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "support/EngineTest.h"

namespace tapgrove {

/// The shipped wallet, panels, bars and catalogues on an empty field, with no run to drive them.
class Market : public EngineTest {
protected:
    /// Long enough for any slide, and for every coin to land.
    static constexpr double Settle = 1.6;

    Market();

    /// By the end of its path, whether it is active or not.
    static SceneObject& At(std::string_view path);
    /// The card in a place of a panel, such as "Shop/Board/Skills".
    static OfferCard& OfferIn(std::string_view panel, int place);
    static OfferCard& SkillOffer(int place) { return OfferIn("Shop/Board/Skills", place); }
    static OfferCard& PotionOffer(int place) { return OfferIn("Potions", place); }
    static OfferCard& EnhancementOffer(int place) { return OfferIn("Enhancements", place); }
    static const std::string& TextAt(std::string_view path) { return At(path).Get<Text>()->GetText(); }

    /// It costs 10 and sells for 2.
    SkillOption Skill(SkillId id) const;
    /// It costs 5 and sells for 3.
    PotionOption Potion(PotionId id) const;
    /// For nothing, each into the first empty slot.
    void Own(std::initializer_list<SkillId> ids);
    void Own(std::initializer_list<PotionId> ids);
    /// Waits until it has slid in.
    void OpenShop(int coins);
    /// Replaces the shop's draw.
    void Stock(std::initializer_list<SkillId> ids);
    void Stock(std::initializer_list<PotionId> ids);

    /// What each slot holds, by name, joined by spaces; "-" is an empty one.
    static std::string Contents(const CardRow& row);
    static CardSlot& Slot(const CardRow& row, std::size_t index) { return *row.Slots().at(index); }
    /// Counts its calls in `finished`.
    Action CountFinish();

    Ref<ShopManager> wallet;
    Ref<SkillManager> skills;
    Ref<PotionManager> potions;
    Ref<EnhancementManager> enhancements;
    Ref<SkillInventoryPanel> backpack;
    Ref<PotionInventoryPanel> bar;
    int finished = 0;
};

} // namespace tapgrove
