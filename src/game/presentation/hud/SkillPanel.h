#pragma once

#include "engine/core/Math.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/Component.h"

namespace tapgrove {

class Button;
class Text;

/// A button that slides an information view in and out.
class SkillPanel : public Component {
public:
    static void Describe(Fields<SkillPanel>& fields);

    void OnEnable() override;
    void OnStart() override { Animated(_isShowing); }
    void OnDisable() override;

    void Control();
    void Animated(bool show) const;

private:
    /// It carries a canvas group.
    Ref<SceneObject> _skillView;
    Ref<Button> _control;
    Ref<Text> _controlText;
    Vec2 _showPs{0, 0};
    Vec2 _hidePs{0, -500};
    /// Translations of the button's two labels.
    LocalizedText hideLabel;
    LocalizedText showLabel;

    bool _isShowing = true;
};

} // namespace tapgrove
