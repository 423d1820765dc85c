#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/SceneSingleton.h"
#include "game/presentation/effects/DamageNumberStyle.h"

#include <deque>

namespace tapgrove {

class Camera;
class Canvas;
class DamageNumber;

/// Shows the damage of each hit as a number that jumps from its target. Numbers are pooled.
class DamageNumberManager : public SceneSingleton<DamageNumberManager> {
public:
    using DamageNumberStyle = tapgrove::DamageNumberStyle;

    static void Describe(Fields<DamageNumberManager>& fields);

    void OnCreate() override;

    void ShowHumanDamage(int amount, const SceneObject* anchor) { ShowAt(amount, anchor, humanStyle); }
    void ShowResourceDamage(int amount, const SceneObject* anchor) { ShowAt(amount, anchor, resourceStyle); }
    /// Without a style it is the humans'.
    void ShowNumber(int amount, Vec2 worldPosition, const DamageNumberStyle* style = nullptr);
    void Release(DamageNumber& number);

private:
    void ShowAt(int amount, const SceneObject* anchor, const DamageNumberStyle& style);
    DamageNumber& TakeNumber();

    Template<DamageNumber> numberTemplate;
    Ref<Canvas> canvas;
    Ref<Camera> targetCamera;
    int sortingOrder = 40;
    DamageNumberStyle humanStyle = DamageNumberStyle::Human();
    DamageNumberStyle resourceStyle = DamageNumberStyle::Resource();

    std::deque<Ref<DamageNumber>> pooled;
};

} // namespace tapgrove
