#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "game/progression/weapons/WeaponOptionWidget.h"

namespace tapgrove {

/// The weapon picker of a new game. One tap selects a weapon, saves it and reports it.
class WeaponSelectionPanel : public SceneSingleton<WeaponSelectionPanel> {
public:
    static void Describe(Fields<WeaponSelectionPanel>& fields);

    void OnCreate() override;

    void Show(WeaponCallback onConfirmCallback);
    /// Forgets the picker's state. The panel itself stays on the screen, as the scene is usually about to change.
    void Hide();
    bool IsVisible() const { return visible; }

private:
    void PopIn();
    void SelectWeapon(const WeaponDefinition* weapon);
    void ShowPreview(const WeaponDefinition& weapon);
    void ClearPreview();

    Ref<SceneObject> panelRoot;
    std::vector<Ref<WeaponOptionWidget>> optionWidgets;
    Ref<Text> previewNameLabel;
    Ref<Text> previewDamageLabel;
    Ref<Text> previewDescriptionLabel;
    Ref<SceneObject> previewAnchor;

    Ref<SceneObject> preview;
    Sequence popIn;
    WeaponCallback onConfirmed;
    bool visible = false;
};

} // namespace tapgrove
