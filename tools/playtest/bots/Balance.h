#pragma once

#include "playtest/Player.h"

/// Measures how hard the game is by letting the bots play it many times.
namespace tapgrove::Balance {

struct Plan {
    Plan();

    std::vector<std::string> bots{"sensible", "random", "idle"};
    int seeds = 200;
    std::uint64_t firstSeed = 1;
    /// One for each core, to begin with.
    int jobs;
    std::string contentFolder;
    /// Writes each bot's diary to standard error.
    bool diary = false;
};

/// The runs of one bot with one weapon.
struct Row {
    std::string bot;
    Player::Weapon weapon{};
    int runs = 0;
    int wins = 0;
    /// Runs that stalled, crashed or logged an error; each is told on standard error.
    int failures = 0;
    /// By round, from the first.
    std::vector<int> losses;

    // Totals over the runs that were won.
    double minutes = 0;
    int nights = 0;
    int shopVisits = 0;
    int purchases = 0;
    int coinsBrought = 0;
    int pricesAsked = 0;
};

/// Plays every run in a process of its own, so no app may be running in this one.
std::vector<Row> Measure(const Plan& plan);
/// In Markdown.
std::string Table(const std::vector<Row>& rows);

} // namespace tapgrove::Balance
