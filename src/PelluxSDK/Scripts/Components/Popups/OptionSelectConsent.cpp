/*
 * Lets the player pick one option under the base popup's countdown and reports the pick through
 * callbacks and analytics. Show stores the callbacks, opens the popup and announces the default;
 * each tap then goes through OptionButtonClick, which tells the base that a choice was made and
 * redraws the options. Submitting and running out of time both end in Hide, which passes on the
 * current index either way.
 */
#include "PelluxSDK/Scripts/Components/Popups/OptionSelectConsent.h"

#include "PelluxSDK/Scripts/Components/Popups/OptionSelectButton.h"
#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tapgrove::Pellux {

namespace {

/// " Play  Style " gives "play_style".
std::string ToEventName(std::string_view name)
{
    std::string result = ToLower(Trim(name));
    // Spaces are replaced in pairs, so two give one underscore and three give two. Reading at + 1
    // stays in range because the trimmed name can't end in a space.
    for (std::size_t at = result.find(' '); at != std::string::npos; at = result.find(' ', at))
        result.replace(at, result[at + 1] == ' ' ? 2 : 1, "_");
    return result;
}

} // namespace

void OptionSelectConsent::Describe(Fields<OptionSelectConsent>& fields)
{
    fields.Include<CountdownPopup>();
    fields.Add("_consentName", &OptionSelectConsent::_consentName);
    fields.Add("_textCountDownMeshPro", &OptionSelectConsent::_textCountDownMeshPro);
    fields.Add("_optionButtons", &OptionSelectConsent::_optionButtons);
    fields.Add("_bgOptionNormal", &OptionSelectConsent::_bgOptionNormal);
    fields.Add("_bgOptionSelected", &OptionSelectConsent::_bgOptionSelected);
    fields.Add("_colorOptionNormal", &OptionSelectConsent::_colorOptionNormal);
    fields.Add("_colorOptionSelected", &OptionSelectConsent::_colorOptionSelected);
}

void OptionSelectConsent::OnCreate()
{
    // Must precede the base's OnCreate, which reads the format from _textCountDown and hooks up
    // the countdown only through that field.
    if (!_textCountDown)
        _textCountDown = _textCountDownMeshPro;
    CountdownPopup::OnCreate();
    _consentName = ToEventName(_consentName);
    for (int i = 0; i < std::ssize(_optionButtons); ++i)
        _optionButtons[i]->button->onClick.Add(this, [this, i] { OptionButtonClick(i); });
    Owner().SetActive(false);
}

void OptionSelectConsent::Show(IndexCallback onOptionSelected, IndexCallback onDismissed, int optionSelectIndexDefault)
{
    _onOptionSelected = std::move(onOptionSelected);
    _onDismissed = std::move(onDismissed);
    _indexSelected = optionSelectIndexDefault;
    Open();
    // Undoes the disabling in Hide, for a popup that is kept and shown again.
    SetOptionsInteractable(true);
    // Reports the default without OnChoiceMade, so a preselected option doesn't bring up the
    // submit button.
    UpdateOptionSelected();
    AnalyticsManager::LogEvent(_consentName + "_popup_show", SdkKeys::Event::ParamCount,
                               DataSdkManager::UserData::SessionCount());
}

void OptionSelectConsent::Hide(bool isSubmited)
{
    StopAsking();
    SetOptionsInteractable(false);
    DataSdkManager::UserData::SetOptionsConsentSubmited(isSubmited);
    AnalyticsManager::LogEvent(_consentName + "_popup_hide",
                               {{SdkKeys::Event::ParamStatus, isSubmited ? "submited" : "ignore"},
                                {SdkKeys::Event::ParamMessage, _indexSelected}});
    // Runs before the popup may be destroyed, and also after a timeout, when the index can still
    // be -1.
    _onDismissed.Take()(_indexSelected);
    HideAndDestroyIfAuto();
}

void OptionSelectConsent::OptionButtonClick(int index)
{
    OnChoiceMade();
    _indexSelected = index;
    UpdateOptionSelected();
}

void OptionSelectConsent::UpdateOptionSelected()
{
    for (int i = 0; i < std::ssize(_optionButtons); ++i) {
        // An index of -1 matches no button, so all of them are drawn as normal.
        if (i == _indexSelected)
            _optionButtons[i]->SetBg(_bgOptionSelected, _colorOptionSelected);
        else
            _optionButtons[i]->SetBg(_bgOptionNormal, _colorOptionNormal);
    }
    _onOptionSelected(_indexSelected);
}

void OptionSelectConsent::SetOptionsInteractable(bool value)
{
    for (const auto& option : _optionButtons)
        option->button->SetInteractable(value);
}

} // namespace tapgrove::Pellux
