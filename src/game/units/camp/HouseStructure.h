/*
 * Declares a house that holds its own health and a copy of the bonuses it shows. The resource
 * manager owns the real values and writes them in through SetBonuses, so a change made on the
 * house alone is lost at the next spread. Initialize is for a house built in play.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/presentation/IHoverInfoProvider.h"

namespace tapgrove {

class ResourceManager;

/// The camp's house. It shows the bonuses in force, and takes them with it when the player clicks it to pieces.
class HouseStructure : public Component, public IHoverInfoProvider {
public:
    static void Describe(Fields<HouseStructure>& fields);

    void OnCreate() override;
    // Covers a house placed in the scene, for which nobody calls Initialize.
    void OnStart() override { RegisterWithManager(); }
    void OnDestroy() override;

    void Initialize(ResourceManager* builder, float bonus, float heal, int hp);
    void ApplyClickDamage(int amount);

    float GetReproductionBonus() const { return reproductionBonus; }
    float GetHealPercent() const { return healPercent; }
    void SetBonuses(float bonus, float heal);
    std::string GetHoverInfo() const override;

private:
    void RegisterWithManager();
    void SetUpVisuals();

    int maxHP = 60;
    float reproductionBonus = 0.2f;
    float healPercent = 0.3f;
    Color houseColor{0.36f, 0.21f, 0.09f, 1};
    Vec2 visualScale{1.2f};
    AudioClip hitClip;
    AudioClip destroyClip;

    // Stays 0, which counts as destroyed, until OnCreate or Initialize fills it.
    int currentHP = 0;
    // The builder, or else the manager found when registering; OnDestroy needs it to take the
    // house off the list.
    Ref<ResourceManager> manager;
};

} // namespace tapgrove
