/*
 * Steps an age up and down under the base popup's countdown. Show resets the age to its start
 * value, the two buttons go through StepAge, and either ending reaches SubmitAge, which stops the
 * countdown and calls the dismissal callback. Hiding is a separate call, left to the owner of that
 * callback.
 */
#include "PelluxSDK/Scripts/Components/Popups/PopupAgeConsent.h"

#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace tapgrove::Pellux {

using SdkKeys::Event::ParamCount;

void PopupAgeConsent::Describe(Fields<PopupAgeConsent>& fields)
{
    fields.Include<CountdownPopup>();
    fields.Add("_buttonNext", &PopupAgeConsent::_buttonNext);
    fields.Add("_buttonPrev", &PopupAgeConsent::_buttonPrev);
    fields.Add("_textAge", &PopupAgeConsent::_textAge);
}

void PopupAgeConsent::OnCreate()
{
    CountdownPopup::OnCreate();
    _buttonNext->onClick.Add(this, [this] { StepAge(1); });
    _buttonPrev->onClick.Add(this, [this] { StepAge(-1); });
}

void PopupAgeConsent::Show(Action onDismissed)
{
    AnalyticsManager::LogEvent("age_popup_show", ParamCount, DataSdkManager::UserData::SessionCount());
    _onDismissed = std::move(onDismissed);
    Open();
    _ageUser = StartAge;
    DrawAge();
}

void PopupAgeConsent::Hide()
{
    AnalyticsManager::LogEvent("age_popup_hide", ParamCount, DataSdkManager::UserData::SessionCount());
    HideAndDestroyIfAuto();
}

void PopupAgeConsent::SubmitAge(bool isSubmited)
{
    StopAsking();
    if (isSubmited) {
        DataSdkManager::UserData::SetAgeConsentSubmited(true);
        // The raw value is logged, so 36 stands for over 35 and 11 for under 12.
        AnalyticsManager::LogEvent("age_popup_submit", ParamCount, _ageUser);
    }
    // Called after a timeout too, which skips only the consent flag and the submit event.
    _onDismissed.Take()();
}

void PopupAgeConsent::StepAge(int step)
{
    OnChoiceMade();
    // The range is 11 to 36: another step up from 36 stays there, and a step down returns to 35.
    _ageUser = std::clamp(_ageUser + step, MinAge - 1, MaxAge + 1);
    DrawAge();
}

void PopupAgeConsent::DrawAge()
{
    if (_ageUser > MaxAge)
        _textAge->SetText(Format(">{0}", MaxAge));
    else if (_ageUser < MinAge)
        _textAge->SetText(Format("<{0}", MinAge));
    else
        _textAge->SetText(std::to_string(_ageUser));
}

} // namespace tapgrove::Pellux
