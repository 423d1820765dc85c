#pragma once

#include "PelluxSDK/Scripts/Components/Popups/CountdownPopup.h"
#include "engine/core/Callback.h"

namespace tapgrove::Pellux {

/// Asks for the player's age with a stepper. One step beyond either end stands for every age beyond it.
class PopupAgeConsent : public CountdownPopup {
public:
    static constexpr int StartAge = 20;
    static constexpr int MinAge = 12;
    static constexpr int MaxAge = 35;

    static void Describe(Fields<PopupAgeConsent>& fields);

    PopupAgeConsent() : CountdownPopup("app_age_consent_time_show_submit_btn") {}
    void OnCreate() override;

    /// `onDismissed` is called when the age is submitted or the time has run out, and is expected to call `Hide`.
    void Show(Action onDismissed);
    void Hide();

private:
    void Close(bool isSubmited) override { SubmitAge(isSubmited); }
    void SubmitAge(bool isSubmited);
    void StepAge(int step);
    void DrawAge();

    Ref<Button> _buttonNext;
    Ref<Button> _buttonPrev;
    Ref<Text> _textAge;

    Action _onDismissed;
    int _ageUser = StartAge;
};

} // namespace tapgrove::Pellux
