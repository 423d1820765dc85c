#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/effects/DamageNumberStyle.h"

namespace tapgrove {

class CanvasGroup;
class DamageNumberManager;
class Text;

/// One flying number: it jumps, falls, fades and shrinks, then goes back to its manager.
class DamageNumber : public Component {
public:
    static void Describe(Fields<DamageNumber>& fields);

    void OnCreate() override;
    void OnUpdate() override;

    void Initialize(DamageNumberManager& owner, Vec2 screenPoint, std::string_view text, const DamageNumberStyle& look);

private:
    void ShowProgress(float progress) const;

    Ref<Text> textField;
    Ref<CanvasGroup> canvasGroup;

    Ref<DamageNumberManager> manager;
    DamageNumberStyle style;
    Vec2 velocity{0};
    float elapsed = 0;
};

} // namespace tapgrove
