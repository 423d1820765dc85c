/*
 * Collects a rating from a star row or from two buttons, then logs it, thanks the player and
 * closes. Star taps only change _rateValue and the display; the submit button, or either of the
 * two buttons, fixes the value through SubmitFromButton and starts ThankAndClose. A rating above 3
 * opens the store page first, while a lower one can carry feedback text. Hide raises OnPopupHide
 * on every path, with the rating or with -1 from the close button.
 */
#include "PelluxSDK/Scripts/Components/Popups/PopupRating.h"

#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/SdkKeys.h"
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"
#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"

namespace tapgrove::Pellux {

namespace {

constexpr int MaxStars = 5;
constexpr float ThanksSeconds = 0.5f;
constexpr std::string_view StorePage = "https://play.google.com/store/apps/details";

void SetShown(SceneObject* optional, bool shown)
{
    if (optional)
        optional->SetActive(shown);
}

} // namespace

void PopupRating::Describe(Fields<PopupRating>& fields)
{
    fields.Add("_typePopup", &PopupRating::_typePopup);
    fields.Add("_isUseInAppReview", &PopupRating::_isUseInAppReview);
    fields.Add("_closeButton", &PopupRating::_closeButton);
    fields.Add("_panelRectTransform", &PopupRating::_panelRectTransform);
    fields.Add("_isAutoHideAndDestroy", &PopupRating::_isAutoHideAndDestroy);
    fields.Add("_currentNumStar", &PopupRating::_currentNumStar);
    fields.Add("_starImages", &PopupRating::_starImages);
    fields.Add("_starButtons", &PopupRating::_starButtons);
    fields.Add("_normalMessage", &PopupRating::_normalMessage);
    fields.Add("_goodRateMessage", &PopupRating::_goodRateMessage);
    fields.Add("_badRateMessage", &PopupRating::_badRateMessage);
    fields.Add("_thankForFeedbackMessage", &PopupRating::_thankForFeedbackMessage);
    fields.Add("_feedbackInput", &PopupRating::_feedbackInput);
    fields.Add("_submitButton", &PopupRating::_submitButton);
    fields.Add("_button4Star", &PopupRating::_button4Star);
    fields.Add("_button5Star", &PopupRating::_button5Star);
}

void PopupRating::OnCreate()
{
    // Measured before ResetUI, which may already resize the panel by this height.
    if (_feedbackInput)
        _feedbackInputHeight = _feedbackInput->Owner().Size().y;
    ResetUI();

    _closeButton->onClick.Add(this, [this] { Hide(-1); });
    if (_typePopup == Type::TwoButtons) {
        _button4Star->onClick.Add(this, [this] { SubmitFromButton(1); });
        _button5Star->onClick.Add(this, [this] { SubmitFromButton(MaxStars); });
        // The two-button layout stops here, so it needs no submit button or stars.
        return;
    }
    _submitButton->onClick.Add(this, [this] { SubmitFromButton(_rateValue); });
    for (int i = 0; i < std::ssize(_starButtons); ++i)
        _starButtons[i]->onClick.Add(this, [this, i] { OnStarButtonClicked(i); });
}

void PopupRating::Show(Action onShow)
{
    ResetUI();
    onShow();
    AnalyticsManager::LogFirebaseEvent(SdkKeys::Event::AppReviewShow);
}

void PopupRating::Hide(int numStarRate)
{
    // Listeners hear the result before the popup may be destroyed.
    OnPopupHide.Raise(numStarRate);
    if (_isAutoHideAndDestroy)
        SdkUtils::HideAndDestroy(Owner());
}

void PopupRating::SubmitRate()
{
    EventParams params{{SdkKeys::Event::ParamStatus, Format("star_{0}", _rateValue)}};
    // Feedback goes out only with ratings of 3 or less, trimmed and in lower case; a good rating
    // sends just its status, such as "star_5".
    if (!IsGoodRate() && _feedbackInput)
        params.emplace_back(SdkKeys::Event::ParamMessage, ToLower(Trim(_feedbackInput->GetText())));
    AnalyticsManager::LogFirebaseEvent(SdkKeys::Event::AppReviewSubmit, params);
    StartRoutine(ThankAndClose());
}

void PopupRating::OnStarButtonClicked(int index)
{
    // Places count from 0, so the fourth star has index 3 and gives 4, the lowest good rating.
    _rateValue = index + 1;
    UpdateStarVisible();
}

Routine PopupRating::CoRequestAppReview(bool, Action onCompleted)
{
    co_await NextFrame();
    Application::OpenUrl(fmt::format("{}?id={}", StorePage, Application::Identifier()));
    onCompleted();
}

void PopupRating::ResetUI()
{
    _rateValue = 0;
    if (_typePopup == Type::Star) {
        // An authored 7 starts as 5 stars, and a negative number as none.
        _rateValue = std::clamp(_currentNumStar, 0, MaxStars);
        UpdateStarVisible();
    }
    // SubmitFromButton leaves the buttons disabled, so showing the popup again has to enable them.
    SetButtonsInteractable(true);
}

void PopupRating::SetButtonsInteractable(bool value)
{
    if (_typePopup == Type::TwoButtons) {
        _button4Star->SetInteractable(value);
        _button5Star->SetInteractable(value);
        return;
    }
    _submitButton->SetInteractable(value);
    for (const auto& star : _starButtons)
        star->SetInteractable(value);
}

void PopupRating::SubmitFromButton(int rating)
{
    _rateValue = rating;
    // Disabled before the thanks begin, so a second tap can't submit the same rating twice.
    SetButtonsInteractable(false);
    SubmitRate();
}

void PopupRating::UpdateStarVisible()
{
    for (int i = 0; i < std::ssize(_starImages); ++i)
        _starImages[i]->Owner().SetActive(i < _rateValue);
    ShowMessage(IsGoodRate() ? Message::Good : Message::Bad);

    const bool asksWhy = !IsGoodRate();
    // The panel's size changes by a relative amount, so this acts only when the field has to
    // appear or disappear. Going from 5 stars to 2 adds the height once, 2 to 1 changes nothing,
    // and 1 to 4 takes it off again. The authored panel size must therefore match the field's
    // authored visibility.
    if (!_feedbackInput || _feedbackInput->Owner().IsActiveSelf() == asksWhy)
        return;
    _feedbackInput->Owner().SetActive(asksWhy);
    const Vec2 room(0, _feedbackInputHeight);
    _panelRectTransform->SetSize(_panelRectTransform->Size() + (asksWhy ? room : -room));
}

void PopupRating::ShowMessage(Message status)
{
    // The order must match the Message enum, whose value is the index.
    SceneObject* const messages[] = {_goodRateMessage, _badRateMessage, _thankForFeedbackMessage};
    SceneObject* const wanted = messages[static_cast<int>(status)];
    for (SceneObject* message : messages)
        SetShown(message, message == wanted);
    // A missing message hides the other two and brings up the normal one.
    SetShown(_normalMessage, !wanted);
}

Routine PopupRating::ThankAndClose()
{
    // The store request is awaited first, so the thanks follow it.
    if (IsGoodRate())
        co_await CoRequestAppReview(_isUseInAppReview);
    ShowMessage(Message::Thanks);
    // Real time lets the popup close even while the game's time scale is 0.
    co_await RealSeconds(ThanksSeconds);
    Hide(_rateValue);
}

} // namespace tapgrove::Pellux
