/*
 * Plays every combination of a plan's bots, the three weapons and its seeds, and sums the outcomes
 * in a Markdown table. `Measure` numbers the runs, `PlayApart` plays each in a forked child, and
 * the reports come back through memory that both processes share. The index of a run is the one
 * link between a report and its row, so playing and counting must split it in the same way.
 */
#include "playtest/bots/Balance.h"

#include "engine/core/Names.h"
#include "engine/platform/Folders.h"
#include "playtest/Harness.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bots/RandomBot.h"
#include "playtest/bots/SensibleBot.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace tapgrove::Balance {
namespace {

using Result = Player::Result;
using Weapon = Player::Weapon;

std::unique_ptr<Bot> MakeBot(std::string_view name, Driver& driver, std::uint64_t seed)
{
    if (name == "sensible")
        return std::make_unique<SensibleBot>(driver);
    if (name == "random")
        return std::make_unique<RandomBot>(driver, seed);
    return std::make_unique<Bot>(driver);
}

/// A run that failed has no result.
RunReport PlayOne(const Plan& plan, const Row& row, std::uint64_t seed)
{
    // Locals are destroyed in reverse, so the bot goes before the harness it drives, and the
    // harness before the folder it was given for its data.
    const TemporaryFolder data(TemporaryFolder::Place::Memory);
    Harness harness;
    harness.options.dataFolder = data.Path();
    harness.options.contentFolder = plan.contentFolder;
    harness.options.seed = seed;
    const std::unique_ptr<Bot> bot = MakeBot(row.bot, harness, seed);

    RunReport report;
    std::string error;
    try {
        harness.Launch();
        report = bot->Play(row.weapon);
        error = harness.LastError();
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    if (plan.diary || !error.empty()) {
        fmt::print(stderr, "{}{}, {}, seed {}: {}\n", plan.diary ? bot->Diary() : "", row.bot, EnumName(row.weapon),
                   seed, error.empty() ? EnumName(report.result) : error);
    }
    // An error drops even a finished run: the fresh report says `Result::None`, which `Count`
    // books as a failure.
    return error.empty() ? report : RunReport();
}

/// Calls `play` for 0 to `count` - 1, each time in a new process. One that dies leaves a report without a result.
std::vector<RunReport> PlayApart(std::size_t count, int jobs, const std::function<RunReport(std::size_t)>& play)
{
    const std::size_t bytes = count * sizeof(RunReport);
    // `MAP_SHARED` lets the parent see what a child writes after the fork. It suits `RunReport`
    // because that holds plain values alone; a string would point into the child's own heap.
    // `mmap` refuses a length of 0, so a plan needs at least one bot and one seed.
    void* const memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("There is no memory for the reports.");
    const std::span shared(static_cast<RunReport*>(memory), count);
    // Done before the first fork, so that a slot no child fills still reads as `Result::None` in
    // round 1.
    std::uninitialized_default_construct(shared.begin(), shared.end());

    int running = 0;
    for (std::size_t index = 0; index < count; ++index) {
        if (running == jobs && wait(nullptr) > 0)
            --running;
        const pid_t child = fork();
        if (child == 0) {
            // Whatever happens, the copy must not go on as the parent.
            Log::Guarded([&] { shared[index] = play(index); });
            // Unlike `exit`, this runs no exit handlers and does not write out stdio buffers
            // copied from the parent.
            _exit(EXIT_SUCCESS);
        }
        // A failed fork returns -1: there is no child to wait for, and the slot keeps its default
        // report.
        running += child > 0 ? 1 : 0;
    }
    while (running > 0 && wait(nullptr) > 0)
        --running;

    std::vector<RunReport> reports(shared.begin(), shared.end());
    munmap(memory, bytes);
    return reports;
}

void Count(Row& row, const RunReport& report)
{
    ++row.runs;
    const auto round = static_cast<std::size_t>(report.round);
    // The list only grows: a loss in round 3 makes it at least three long and raises the entry at
    // index 2.
    row.losses.resize(std::max(row.losses.size(), round));
    if (report.result == Result::None) {
        ++row.failures;
    } else if (report.result == Result::Lost) {
        ++row.losses[round - 1];
    } else {
        ++row.wins;
        row.minutes += report.minutes;
        row.nights += report.nights;
        row.shopVisits += report.shopVisits;
        row.purchases += report.purchases;
        row.coinsBrought += report.coinsBrought;
        row.pricesAsked += report.pricesAsked;
    }
}

std::string Mean(double total, int count, int decimals)
{
    return count == 0 ? "–" : fmt::format("{:.{}f}", total / count, decimals);
}

} // namespace

// `hardware_concurrency` gives 0 when it cannot tell. With 0 jobs, the first fork would pass the
// limit and the count would never meet it again.
Plan::Plan()
    : jobs(static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))),
      contentFolder(Folders::ShippedContent())
{}

std::vector<Row> Measure(const Plan& plan)
{
    std::vector<Row> rows;
    for (const std::string& bot : plan.bots) {
        for (const Weapon weapon : {Weapon::RichHand, Weapon::FruitKnife, Weapon::ClawHammer})
            rows.push_back({.bot = bot, .weapon = weapon});
    }
    const auto seeds = static_cast<std::size_t>(plan.seeds);
    // With 200 seeds from 1, index 401 is row 2 with seed 2. Each row plays the same seeds, which
    // keeps the rows comparable.
    const std::vector<RunReport> reports = PlayApart(rows.size() * seeds, plan.jobs, [&](std::size_t index) {
        return PlayOne(plan, rows[index / seeds], plan.firstSeed + index % seeds);
    });
    for (std::size_t index = 0; index < reports.size(); ++index)
        Count(rows[index / seeds], reports[index]);
    return rows;
}

std::string Table(const std::vector<Row>& rows)
{
    std::size_t rounds = 0;
    for (const Row& row : rows)
        rounds = std::max(rounds, row.losses.size());

    // Header, rule and rows must agree on the columns: four, one for each round up to the longest
    // `losses`, then six.
    std::string table = "| Bot | Weapon | Runs | Won |";
    std::string rule = "|---|---|--:|--:|";
    for (std::size_t round = 1; round <= rounds; ++round) {
        table += fmt::format(" {}{} |", round == 1 ? "Lost in round " : "", round);
        rule += "--:|";
    }
    table += " Stalled | Minutes | Nights | Purse | Shelf | Bought |\n" + rule + "--:|--:|--:|--:|--:|--:|\n";

    for (const Row& row : rows) {
        table += fmt::format("| {} | {} | {} | {} % |", row.bot, EnumName(row.weapon), row.runs,
                             Mean(100.0 * row.wins, row.runs, 1));
        for (std::size_t round = 0; round < rounds; ++round)
            table += fmt::format(" {} |", round < row.losses.size() ? row.losses[round] : 0);
        table += fmt::format(" {} | {} | {} | {} | {} | {} |\n", row.failures, Mean(row.minutes, row.wins, 1),
                             Mean(row.nights, row.wins, 0), Mean(row.coinsBrought, row.shopVisits, 0),
                             Mean(row.pricesAsked, row.shopVisits, 0), Mean(row.purchases, row.shopVisits, 1));
    }
    return table;
}

} // namespace tapgrove::Balance
