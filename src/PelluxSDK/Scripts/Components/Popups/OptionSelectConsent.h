#pragma once

#include "PelluxSDK/Scripts/Components/Popups/CountdownPopup.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace tapgrove::Pellux {

class OptionSelectButton;

/// Asks the player to pick one of several options. Its events are named after the consent that it asks for.
class OptionSelectConsent : public CountdownPopup {
public:
    /// Gets the selected option's place, or -1 for none.
    using IndexCallback = Callback<void(int)>;

    static void Describe(Fields<OptionSelectConsent>& fields);

    OptionSelectConsent() : CountdownPopup("app_option_select_consent_time_show_submit_btn") {}
    void OnCreate() override;

    /// `onOptionSelected` is called at once with the default, and again at each choice.
    void Show(IndexCallback onOptionSelected = {}, IndexCallback onDismissed = {}, int optionSelectIndexDefault = -1);
    void Hide(bool isSubmited);

private:
    void Close(bool isSubmited) override { Hide(isSubmited); }
    void OptionButtonClick(int index);
    void UpdateOptionSelected();
    void SetOptionsInteractable(bool value);

    std::string _consentName = "option_select";
    /// Serves when there is no `_textCountDown`.
    Ref<Text> _textCountDownMeshPro;
    std::vector<Ref<OptionSelectButton>> _optionButtons;
    Sprite _bgOptionNormal;
    Sprite _bgOptionSelected;
    Color _colorOptionNormal;
    Color _colorOptionSelected;

    IndexCallback _onOptionSelected;
    IndexCallback _onDismissed;
    int _indexSelected = -1;
};

} // namespace tapgrove::Pellux
