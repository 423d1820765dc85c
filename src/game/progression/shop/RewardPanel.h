#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/panels/SlidingPanel.h"
#include "game/progression/catalogue/Offer.h"

namespace tapgrove {

/// A panel that gives one thing for free: it slides in, takes a single choice, slides out and calls back.
class RewardPanel : public Component {
public:
    static void Describe(Fields<RewardPanel>& fields);

    void OnCreate() override;
    void OnDisable() override { presentation.Cancel(); }

    /// `onFinished` runs once: when the panel has closed, or at once when there is nothing to offer. A call while the
    /// panel is up is ignored.
    void Show(Action onFinished);
    /// Also while it slides.
    bool IsVisible() const { return visible; }

protected:
    /// False when there are none.
    virtual bool ShowOffers(int count) = 0;
    virtual void HideOffers() = 0;

    template <class Kind>
    static std::vector<Offer<Kind>> MadeFree(std::vector<Offer<Kind>> offers)
    {
        for (Offer<Kind>& offer : offers)
            offer.cost = 0;
        return offers;
    }

    /// Flying coins, if there is a wallet.
    static void GiveCoins(const SceneObject& from, int amount);
    bool AwaitsChoice() const { return visible && !selectionLocked; }
    /// The choice has been made.
    void Close();
    /// Takes the offers away, without calling back.
    void Dismiss();

private:
    int optionCount = 3;
    Ref<SceneObject> panelRoot;
    SlidingPanel presentation;

    Action onClosed;
    bool visible = false;
    bool selectionLocked = false;
};

} // namespace tapgrove
