/*
 * Runs a timed question: Open resets the state and starts the countdown, OnChoiceMade gives the
 * player the full time again, and the submit button or the end of the time calls the subclass's
 * Close with true or false. The countdown routine reads the same fields that ResetCountDown
 * writes, so a choice extends the running countdown without a new routine. OnCreate must come
 * before Open, since it records the authored anchoring and text that later calls build on.
 */
#include "PelluxSDK/Scripts/Components/Popups/CountdownPopup.h"

#include "PelluxSDK/Scripts/Components/Ads/MrecLayoutAdjuster.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

#include <cmath>

namespace tapgrove::Pellux {

namespace {

constexpr float SecondsBeforeCounting = 1;

} // namespace

void CountdownPopup::Describe(Fields<CountdownPopup>& fields)
{
    fields.Include<ScaledScreen>();
    fields.Add("_buttonSubmit", &CountdownPopup::_buttonSubmit);
    fields.Add("_timeAutoClose", &CountdownPopup::_timeAutoClose);
    fields.Add("_timeStartShowSubmit", &CountdownPopup::_timeStartShowSubmit);
    fields.Add("_textCountDown", &CountdownPopup::_textCountDown);
    fields.Add("_isAutoHideAndDestroy", &CountdownPopup::_isAutoHideAndDestroy);
    fields.Add("_rectBoxContent", &CountdownPopup::_rectBoxContent);
    fields.Add("_minAnchorLeftBottom", &CountdownPopup::_minAnchorLeftBottom);
    fields.Add("_minAnchorRightTop", &CountdownPopup::_minAnchorRightTop);
}

void CountdownPopup::OnCreate()
{
    ScaledScreen::OnCreate();
    if (_rectBoxContent)
        _anchoringOrg = _rectBoxContent->GetAnchoring();
    // DrawCountDown overwrites this text, so the format is saved before the first draw.
    if (_textCountDown) {
        _autoCloseKey = _textCountDown->Key();
        _strAutoCloseText = _textCountDown->GetText();
    }
    _buttonSubmit->onClick.Add(this, [this] { Close(true); });
}

void CountdownPopup::Open()
{
    Owner().SetActive(true);
    // A routine left from an earlier opening would take time off the same counter or reveal the
    // button too early.
    StopAllRoutines();
    FitContentBox();
    ResetCountDown();
    _buttonSubmit->Owner().SetActive(false);
    _buttonSubmit->SetInteractable(true);
    _isCoShowSubmitButtonStarted = false;
    _coCountDown = StartRoutine(CountDown());
}

void CountdownPopup::OnChoiceMade()
{
    // Only the first choice after Open starts the button's delay; later ones just restart the
    // countdown.
    if (!std::exchange(_isCoShowSubmitButtonStarted, true))
        StartRoutine(ShowSubmitButton());
    ResetCountDown();
}

void CountdownPopup::StopAsking()
{
    _coCountDown.Stop();
    _buttonSubmit->SetInteractable(false);
}

void CountdownPopup::HideAndDestroyIfAuto()
{
    if (_isAutoHideAndDestroy)
        SdkUtils::HideAndDestroy(Owner());
}

void CountdownPopup::FitContentBox()
{
    if (!_rectBoxContent)
        return;
    const bool movesLeftBottom = _minAnchorLeftBottom > 0;
    // Starts from the recorded anchoring, so repeated openings don't add up.
    _rectBoxContent->SetAnchoring(MrecLayoutAdjuster::Adjusted(
        _anchoringOrg, movesLeftBottom, movesLeftBottom ? _minAnchorLeftBottom : _minAnchorRightTop));
}

void CountdownPopup::ResetCountDown()
{
    _timeCountDown = _timeAutoClose;
    _timeNextUpdate = TimeInterval;
    DrawCountDown();
}

void CountdownPopup::DrawCountDown()
{
    if (!_textCountDown)
        return;
    // Rounds up, so 4.2 seconds left show as 5, and a frame that overshoots zero still shows 0.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(_timeCountDown, 0.0f)));
    _textCountDown->SetText(FormatOr(_autoCloseKey.Text(), _strAutoCloseText, secondsLeft));
}

Routine CountdownPopup::CountDown()
{
    // This second comes on top of the authored time: with the default of 5 the popup closes after
    // about 6.
    co_await Seconds(SecondsBeforeCounting);
    do {
        _timeNextUpdate = TimeInterval;
        while (_timeNextUpdate > 0) {
            co_await NextFrame();
            _timeCountDown -= Time::Delta();
            _timeNextUpdate -= Time::Delta();
        }
        DrawCountDown();
    } while (_timeCountDown > 0);
    Close(false);
}

Routine CountdownPopup::ShowSubmitButton()
{
    // The default of -1 selects the authored delay, while a remote 0 counts as a real value.
    const double remoteDelay = RemoteConfigManager::GetDouble(_submitDelayKey, -1);
    co_await Seconds(remoteDelay < 0 ? _timeStartShowSubmit : remoteDelay);
    _buttonSubmit->Owner().SetActive(true);
}

} // namespace tapgrove::Pellux
