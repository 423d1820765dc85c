/*
 * Slides an information view in or out at the press of a button and fades it at the same time.
 * Control flips the state and passes it to Animated, which sets the button's label and starts both
 * tweens.
 */
#include "game/presentation/hud/SkillPanel.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/match/TrackingData.h"

namespace tapgrove {
namespace {

constexpr float SlideSeconds = 0.25f;

} // namespace

void SkillPanel::Describe(Fields<SkillPanel>& fields)
{
    fields.Add("_skillView", &SkillPanel::_skillView);
    fields.Add("_control", &SkillPanel::_control);
    fields.Add("_controlText", &SkillPanel::_controlText);
    fields.Add("_showPs", &SkillPanel::_showPs);
    fields.Add("_hidePs", &SkillPanel::_hidePs);
    fields.Add("hideLabel", &SkillPanel::hideLabel);
    fields.Add("showLabel", &SkillPanel::showLabel);
}

void SkillPanel::OnEnable()
{
    if (_control)
        _control->onClick.Add(this, &SkillPanel::Control);
}

void SkillPanel::OnDisable()
{
    if (_control)
        _control->onClick.Remove(this);
}

void SkillPanel::Control()
{
    _isShowing = !_isShowing;
    Animated(_isShowing);
    // Only hiding is logged.
    if (!_isShowing)
        TrackingData::LogUiClick("hide_info_btn");
}

void SkillPanel::Animated(bool show) const
{
    // The label names what the next press will do, so a visible view gets the hide label.
    const LocalizedText& label = show ? hideLabel : showLabel;
    if (_controlText && label)
        _controlText->SetKey(label);
    else if (_controlText)
        _controlText->SetText(show ? "Hide Info" : "Show Info");
    if (!_skillView)
        return;

    CanvasGroup& group = _skillView->GetOrAdd<CanvasGroup>();
    // Tweens left from a quick earlier press would fight the new ones over position and alpha.
    Tweens::KillTarget(*_skillView);
    Tweens::KillTarget(group);
    // Showing starts from the hidden pose, even if a hide was cut short; hiding starts from
    // wherever the view is.
    if (show) {
        group.SetAlpha(0);
        _skillView->SetAnchoredPosition(_hidePs);
    }
    // Only the height is tweened, by default from -500 to 0.
    Tweens::MoveAnchoredY(*_skillView, show ? _showPs.y : _hidePs.y, SlideSeconds)
        .SetEase(show ? Ease::OutBack : Ease::InBack);
    Tweens::Fade(group, show ? 1 : 0, SlideSeconds);
}

} // namespace tapgrove
