/*
 * Runs a house from its registration to its destruction. Whether built by the resource manager or
 * placed in a scene, it registers itself and is then given the bonuses in force. Clicks wear down
 * its health; at 0 it disappears from view at once but stays alive until its last sound has
 * played. Only then does OnDestroy unregister it, so the bonuses last until that moment.
 */
#include "game/units/camp/HouseStructure.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/units/Sounds.h"
#include "game/units/camp/ResourceManager.h"

#include <algorithm>

namespace tapgrove {
namespace {

/// That of everything else that stands on the field.
constexpr int SortingOrder = 5;

} // namespace

void HouseStructure::Describe(Fields<HouseStructure>& fields)
{
    using Self = HouseStructure;
    fields.Add("maxHP", &Self::maxHP);
    fields.Add("reproductionBonus", &Self::reproductionBonus);
    fields.Add("healPercent", &Self::healPercent).Range(0, 1);
    fields.Add("houseColor", &Self::houseColor);
    fields.Add("visualScale", &Self::visualScale);
    fields.Add("hitClip", &Self::hitClip);
    fields.Add("destroyClip", &Self::destroyClip);
}

void HouseStructure::OnCreate()
{
    // At least 1, because ApplyClickDamage ignores a house at 0 and such a house could never be
    // destroyed.
    currentHP = std::max(1, maxHP);
    SetUpVisuals();
}

void HouseStructure::OnDestroy()
{
    if (manager)
        manager->UnregisterHouse(this);
}

void HouseStructure::Initialize(ResourceManager* builder, float bonus, float heal, int hp)
{
    // Set before registering, so that the house joins the manager that built it and does not look
    // one up.
    manager = builder;
    maxHP = currentHP = std::max(1, hp);
    SetBonuses(bonus, heal);
    RegisterWithManager();
}

void HouseStructure::RegisterWithManager()
{
    // Reached from both Initialize and OnStart. The manager ignores a house that it already lists,
    // so the second call changes nothing.
    if (!manager)
        manager = ResourceManager::Instance();
    if (manager)
        manager->RegisterHouse(this);
}

void HouseStructure::SetUpVisuals()
{
    // The picture may be a child, to stand beside the camp's tent and not on it.
    auto* picture = Owner().GetInChildren<SpriteRenderer>();
    if (!picture) {
        picture = &Owner().Add<SpriteRenderer>();
        picture->sprite = Sprite::Square();
    }
    picture->color = houseColor;
    picture->sortingOrder = SortingOrder;
    // The scale has to be set before the bounds are measured, as they are converted with the
    // owner's matrix.
    Owner().SetLocalScale(visualScale);

    // Brings the picture's bounds into the owner's own space, since the owner's scale will enlarge
    // the collider again. At a scale of 1.2, a picture 2.4 wide needs a collider 2 wide. The
    // offset lets the collider follow a picture that stands to one side.
    const Rect bounds =
        picture->sprite ? Owner().Matrix().Inverse().Bounds(picture->Bounds()) : Rect::Around(Vec2(0), Vec2(1));
    auto& collider = Owner().GetOrAdd<BoxCollider>();
    collider.SetSize(bounds.Size());
    collider.SetOffset(bounds.Center());
}

void HouseStructure::ApplyClickDamage(int amount)
{
    // A house at 0 is still there while its sound plays, and a further hit must not start its
    // destruction again.
    if (amount <= 0 || currentHP <= 0)
        return;
    currentHP = std::max(0, currentHP - amount);
    if (currentHP > 0) {
        PlayOwnSound(Owner(), hitClip);
        return;
    }

    // Hidden and switched off part by part, not destroyed, because the audio source sits on this
    // same object and would go with it.
    for (SpriteRenderer* picture : Owner().GetAllInChildren<SpriteRenderer>())
        picture->SetEnabled(false);
    for (Collider* collider : Owner().GetAllInChildren<Collider>())
        collider->SetEnabled(false);
    PlayOwnSound(Owner(), destroyClip);
    Owner().DestroyAfter(destroyClip.Length());
}

void HouseStructure::SetBonuses(float bonus, float heal)
{
    reproductionBonus = Clamp01(bonus);
    healPercent = Clamp01(heal);
}

std::string HouseStructure::GetHoverInfo() const
{
    // Fractions become whole percentages: 0.2 is shown as 20.
    return Format("Increase{0}%Reproduction Chance，Restore{1}%Health，{2}/{3}HP", RoundToInt(reproductionBonus * 100),
                  RoundToInt(healPercent * 100), currentHP, maxHP);
}

} // namespace tapgrove
