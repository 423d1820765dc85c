#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tapgrove {
class Button;
class Image;
class TextInput;
} // namespace tapgrove

namespace tapgrove::Pellux {

/// Asks for a rating, with five stars or with two buttons. A low rating may come with feedback, and a high one leads
/// to the store's page.
class PopupRating : public Component {
public:
    enum class Type { Star, TwoButtons };

    static void Describe(Fields<PopupRating>& fields);
    void OnCreate() override;

    void Show(Action onShow = {});
    void Hide(int numStarRate);
    void SubmitRate();
    void OnStarButtonClicked(int index);

    /// Opens the store's page for this app a frame later. There is no in-app review here, whatever is asked for.
    static Routine CoRequestAppReview(bool isUseInappReview, Action onCompleted = {});

    /// Raised with the rating, or with -1 when the popup was closed without one.
    Event<int> OnPopupHide;

private:
    enum class Message { Good, Bad, Thanks };

    void ResetUI();
    void SetButtonsInteractable(bool value);
    void SubmitFromButton(int rating);
    void UpdateStarVisible();
    void ShowMessage(Message status);
    bool IsGoodRate() const { return _rateValue > 3; }
    Routine ThankAndClose();

    Type _typePopup = Type::Star;
    bool _isUseInAppReview = true;
    Ref<Button> _closeButton;
    /// Grows to make room for the feedback field.
    Ref<SceneObject> _panelRectTransform;
    bool _isAutoHideAndDestroy = true;

    int _currentNumStar = 5;
    std::vector<Ref<Image>> _starImages;
    std::vector<Ref<Button>> _starButtons;
    /// Stands in for whichever of the other messages is missing.
    Ref<SceneObject> _normalMessage;
    Ref<SceneObject> _goodRateMessage;
    Ref<SceneObject> _badRateMessage;
    Ref<SceneObject> _thankForFeedbackMessage;
    Ref<TextInput> _feedbackInput;
    Ref<Button> _submitButton;

    /// "Four stars or fewer", which counts as a rating of 1.
    Ref<Button> _button4Star;
    Ref<Button> _button5Star;

    int _rateValue = 0;
    float _feedbackInputHeight = 0;
};

} // namespace tapgrove::Pellux
