#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneSingleton.h"

namespace tapgrove {

class Button;

/// A set of cards from which the player picks. `Self` is the panel's own class and `Widget` that of its cards.
template <class Self, class Widget>
class OfferPanel : public SceneSingleton<Self> {
public:
    static void Describe(Fields<OfferPanel>& fields);

    void OnCreate() override;

    /// Offers can be taken only while this holds.
    bool IsVisible() const { return visible; }
    /// Drops the callback without running it.
    void Hide();
    /// Takes no more picks, but leaves the cards drawn, for a panel that is sliding away.
    void Withdraw();
    /// Ends the selection and runs its callback.
    virtual void CompleteSelection();
    void SkipSelection() { CompleteSelection(); }

protected:
    /// False when the panel is one too many, and goes.
    virtual bool Register() { return this->ClaimInstance(); }

    /// Shows the panel and calls `setUp(widget, i)` for the first `count` places. The other cards hide.
    void Open(std::size_t count, Action onFinished, const std::function<void(Widget&, std::size_t)>& setUp);

private:
    SceneObject& Root() const { return panelRoot ? *panelRoot : this->Owner(); }

    Ref<SceneObject> panelRoot;
    std::vector<Ref<Widget>> optionWidgets;
    Ref<Button> skipButton;
    std::vector<std::string> prewarmStrings;

    Action onSelectionFinished;
    bool visible = false;
};

} // namespace tapgrove
