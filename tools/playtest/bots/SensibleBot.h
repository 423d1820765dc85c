#pragma once

#include "playtest/bots/Bot.h"

#include <map>

namespace tapgrove {

/// Plays as an attentive person does after a run or two, and no better: it finishes off one human at a time, the most
/// harmful for the clicks first, keeps its potions for bad nights, and shops by a fixed opinion of each card.
class SensibleBot : public Bot {
public:
    using Bot::Bot;

private:
    void TakeGift() override;
    bool Fight(const View& view) override;
    bool Trade(const View& view) override;
    void TakeReward() override;

    std::optional<ScreenObject> ChoosePotion(const View& view) const;
    /// What the card would add, less what would have to be sold to make room for it.
    float Gain(const View& view, const Offer& offer) const;
    /// The skill to sell before the offer can be taken, if any must be.
    std::optional<ScreenObject> InTheWayOf(const View& view, const Offer& offer) const;
    std::string_view NameOf(const ScreenObject& card) const;
    float WorthOf(const ScreenObject& card) const;
    void Remember(const Offer& taken);
    static Offer Best(const std::vector<Offer>& offers);

    /// An owned card shows only its picture, so the bot remembers its name, by the card's id on screen.
    std::map<int, std::string> names;
};

} // namespace tapgrove
