#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace tapgrove {

class Button;
class Image;
class Text;
class WeaponDefinition;

using WeaponCallback = Callback<void(const WeaponDefinition*)>;

/// The three labels that describe a weapon; any of them may be missing.
struct WeaponLabels {
    /// No weapon shows as dashes.
    void Show(const WeaponDefinition* weapon) const;

    Ref<Text> name;
    Ref<Text> damage;
    Ref<Text> description;
};

/// One slot of the weapon picker.
class WeaponOptionWidget : public Component {
public:
    static void Describe(Fields<WeaponOptionWidget>& fields);

    void OnCreate() override;

    void Setup(const WeaponDefinition* weapon, WeaponCallback callback);
    const WeaponDefinition* BoundWeapon() const { return boundWeapon; }
    void SetSelected(bool selected);

private:
    void HandleClick();

    Ref<Button> selectButton;
    Ref<Text> nameLabel;
    Ref<Text> damageLabel;
    Ref<Text> descriptionLabel;
    Ref<Image> iconImage;
    Ref<SceneObject> selectedIndicator;
    /// The slot's name in analytics, and the level id of the run that it starts.
    std::string btnName;

    const WeaponDefinition* boundWeapon = nullptr;
    WeaponCallback onSelected;
};

} // namespace tapgrove
