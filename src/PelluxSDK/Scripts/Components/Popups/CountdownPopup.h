#pragma once

#include "PelluxSDK/Scripts/Components/ScaledScreen.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/Transform.h"

namespace tapgrove {
class Button;
class Text;
} // namespace tapgrove

namespace tapgrove::Pellux {

/// A popup that asks for a choice. Its submit button appears once the player has made one; left alone, it counts down
/// and closes as not submitted.
class CountdownPopup : public ScaledScreen {
public:
    /// Seconds between refreshes of the countdown.
    static constexpr float TimeInterval = 0.5f;

    static void Describe(Fields<CountdownPopup>& fields);
    void OnCreate() override;

protected:
    /// The remote value under `submitDelayKey` overrides the authored delay of the submit button.
    explicit CountdownPopup(std::string_view submitDelayKey) : _submitDelayKey(submitDelayKey) {}

    /// The submit button was pressed, or the time has run out.
    virtual void Close(bool isSubmited) = 0;

    /// Shows the popup afresh and starts the countdown.
    void Open();
    void OnChoiceMade();
    /// Ends the countdown and disables the submit button.
    void StopAsking();
    void HideAndDestroyIfAuto();

    /// Its authored text is a format, with {0} for the seconds left.
    Ref<Text> _textCountDown;

private:
    void FitContentBox();
    void ResetCountDown();
    void DrawCountDown();
    Routine CountDown();
    Routine ShowSubmitButton();

    Ref<Button> _buttonSubmit;
    float _timeAutoClose = 5;
    float _timeStartShowSubmit = 0;
    bool _isAutoHideAndDestroy = false;
    /// Without banners the box takes their room: its left or bottom edge moves to `_minAnchorLeftBottom` when that is
    /// above 0, and otherwise its right or top edge to `_minAnchorRightTop`.
    Ref<SceneObject> _rectBoxContent;
    float _minAnchorLeftBottom = 0.1f;
    float _minAnchorRightTop = -1;

    std::string_view _submitDelayKey;
    Anchoring _anchoringOrg;
    LocalizedText _autoCloseKey;
    std::string _strAutoCloseText;
    float _timeCountDown = 0;
    float _timeNextUpdate = 0;
    RoutineHandle _coCountDown;
    bool _isCoShowSubmitButtonStarted = false;
};

} // namespace tapgrove::Pellux
