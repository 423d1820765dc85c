/*
 * Holds a node's shield and the invulnerability that follows when it is spent, and shows the
 * shield with an indicator. `ApplyShield` arms it, and a strike then asks `TryAbsorbLethalHit`
 * before it takes health. The first lethal hit trades the shield for invulnerability, which lasts
 * until it is reset. The two states are separate, so a new shield can be applied while the node is
 * invulnerable.
 */
#include "game/units/resources/ResourceShieldController.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace tapgrove {
namespace {

constexpr Color Orange{1, 165 / 255.0f, 0, 1};
constexpr float IndicatorScale = 0.35f;
constexpr int IndicatorOrder = 1500;

/// The indicator of every shield that has no picture of its own.
struct OrangeDisc {
    static constexpr int Size = 16;

    OrangeDisc()
    {
        // The middle lies between pixels 7 and 8, at 7.5. Pixel (0, 0) has a squared distance of
        // 112.5, above 56.25, and stays transparent; pixel (7, 7) has 0.5 and is filled.
        constexpr float Radius = (Size - 1) / 2.0f;
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                if (LengthSquared(Vec2(x, y) - Radius) <= Radius * Radius)
                    rgba.insert(rgba.end(), {255, 165, 0, 255});
                else
                    rgba.insert(rgba.end(), 4, 0);
            }
        }
        sprite = Sprite::FromPixels(Size, Size, rgba, Size, "ResourceShieldIndicator");
    }

    Sprite sprite;
};

} // namespace

void ResourceShieldController::Describe(Fields<ResourceShieldController>& fields)
{
    fields.Add("shieldPivot", &ResourceShieldController::shieldPivot);
    fields.Add("indicatorSprite", &ResourceShieldController::indicatorSprite);
}

void ResourceShieldController::ApplyShield()
{
    // Made with the first shield and kept; later shields switch the same object back on.
    if (!indicator) {
        indicator = SceneObject::Create("ShieldIndicator", shieldPivot ? shieldPivot.Get() : &Owner());
        indicator->SetLocalScale(Vec2(IndicatorScale));
        auto& renderer = indicator->Add<SpriteRenderer>();
        renderer.sprite = indicatorSprite ? indicatorSprite : AppLocal<OrangeDisc>().sprite;
        renderer.color = Orange;
        renderer.sortingOrder = IndicatorOrder;
    }
    SetShieldActive(true);
}

bool ResourceShieldController::TryAbsorbLethalHit(int damage, int currentHealth)
{
    if (currentHealth <= 0)
        return false;
    // At 5 health a hit of 5 spends the shield, while a hit of 4 goes through and leaves it.
    // During invulnerability a newly applied shield is not spent.
    if (shieldActive && !invulnerable && damage >= currentHealth) {
        SetShieldActive(false);
        invulnerable = true;
    }
    // Once invulnerable, smaller hits are absorbed as well.
    return invulnerable;
}

void ResourceShieldController::ClearAllShields()
{
    SetShieldActive(false);
    invulnerable = false;
}

void ResourceShieldController::SetShieldActive(bool value)
{
    shieldActive = value;
    // There is no indicator before the first `ApplyShield`, yet shields can be cleared earlier.
    if (indicator)
        indicator->SetActive(value);
}

} // namespace tapgrove
