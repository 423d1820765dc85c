#pragma once

#include "playtest/Player.h"

namespace tapgrove {

/// How a run went.
struct RunReport {
    Player::Result result = Player::Result::None;
    /// The one it ended in, from 1.
    int round = 1;
    int nights = 0;
    int shopVisits = 0;
    int purchases = 0;
    // Totals over the visits, as each begins.
    int coinsBrought = 0;
    int pricesAsked = 0;
    /// With the time that a person would take to aim, read and think.
    double minutes = 0;
};

/// Plays a whole run by what the screen shows, in English. As it stands it is the idle player, who never attacks and
/// does only what moves the game on; the other bots answer the prompts in their own ways.
class Bot {
public:
    explicit Bot(Driver& driver) : driver(driver), player(driver) {}
    virtual ~Bot() = default;

    /// From the splash or the menu until the menu is back. Throws `std::runtime_error` when the run stalls.
    RunReport Play(Player::Weapon weapon);
    /// Waits for the next prompt of a run that has begun and answers it; false when the run is over.
    bool Step();

    /// A line for each turn and purchase so far.
    const std::string& Diary() const { return diary; }

protected:
    /// A card on offer.
    struct Offer {
        enum class Kind { Skill, Potion, Enhancement };

        Kind kind = Kind::Skill;
        std::string path;
        std::string name;
        int price = 0;
    };

    virtual void TakeGift() { player.TakeOpeningPick(); }
    /// Makes one move of a turn; false to end the turn.
    virtual bool Fight(const View&) { return false; }
    /// Makes one move in the shop; false to leave it.
    virtual bool Trade(const View&) { return false; }
    virtual void TakeReward() { player.TakeBossReward(); }

    std::vector<Offer> Offers(const View& view);
    static int Coins(const View& view) { return view.NumberAt("CoinCounter/Label"); }
    static int Clicks(const View& view) { return view.NumberAt("ClickCounter/Label"); }
    /// HP and armor together.
    static int Toughness(const ScreenObject& human);
    static std::vector<ScreenObject> Resources(const View& view);

    void Tap(const ScreenObject& target);
    /// False when the card stays where it is, for want of coins or room.
    bool Buy(const Offer& offer);
    void Sell(const ScreenObject& card);
    void RefreshShop();

    Driver& driver;
    Player player;

private:
    void PlayTurn();
    void EndTurn(const ScreenObject& button);
    void VisitShop();
    void NoteTurn(const View& view);

    RunReport report;
    double secondsThought = 0;
    std::string diary;
};

} // namespace tapgrove
