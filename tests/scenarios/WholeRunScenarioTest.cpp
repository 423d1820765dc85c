// Whole runs of the shipped game, played from the splash by the bots and with no help.

#include "playtest/bots/Balance.h"
#include "playtest/bots/RandomBot.h"
#include "playtest/bots/SensibleBot.h"
#include "support/Journals.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>

namespace tapgrove {
namespace {

using Result = Player::Result;
using testing::Contains;
using testing::StartsWith;

class WholeRun : public ScenarioTest {
protected:
    /// Any change to the content or to the order of the draws changes how a seed ends, so none is relied on. Where two
    /// runs in five end as wanted, all of these fail to about once in 200,000 such changes.
    static constexpr int MaxRuns = 24;

    /// Gives the run that ended as wanted. Every run must report its own end, once.
    template <class MakeBot>
    RunReport PlayUntil(Result wanted, MakeBot makeBot)
    {
        std::map<Result, int> ends;
        for (int run = 0; run < MaxRuns; ++run) {
            options.seed = run + 1;
            Launch();
            const RunReport report = makeBot().Play(static_cast<Player::Weapon>(run % 3));
            ++ends[report.result];

            const std::vector<std::string> events = AnalyticsLines(dataFolder);
            EXPECT_NE(report.result, Result::None);
            EXPECT_THAT(events, Contains(StartsWith("level_win")).Times(ends[Result::Won]));
            EXPECT_THAT(events, Contains(StartsWith("level_lose")).Times(ends[Result::Lost]));
            if (report.result == wanted)
                return report;
        }
        throw std::runtime_error("No run ended as wanted.");
    }
};

TEST_F(WholeRun, LongSensiblePlayWins)
{
    const RunReport report = PlayUntil(Result::Won, [this] { return SensibleBot(*this); });

    EXPECT_EQ(report.round, 5);
    EXPECT_GT(report.purchases, 0);
    EXPECT_NEAR(report.minutes, 20, 10);
}

TEST_F(WholeRun, LongRandomPlayLoses)
{
    const RunReport report = PlayUntil(Result::Lost, [this] { return RandomBot(*this, 1); });

    EXPECT_GT(report.nights, 0);
}

TEST(Balance, LongIdleRunsAreAllLostInRoundOne)
{
    Balance::Plan plan;
    plan.bots = {"idle"};
    plan.seeds = 2;
    plan.jobs = 2;

    const std::string table = Balance::Table(Balance::Measure(plan));

    for (const std::string weapon : {"RichHand", "FruitKnife", "ClawHammer"})
        EXPECT_THAT(table, testing::HasSubstr("| idle | " + weapon + " | 2 | 0.0 % | 2 | 0 |"));
}

} // namespace
} // namespace tapgrove
