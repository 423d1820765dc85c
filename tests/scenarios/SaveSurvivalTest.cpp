/*
 * Checks that a saved run survives failing file steps, a full disk and a killed process. The
 * fixture starts a run and takes its opening pick; the tests then save while something goes wrong,
 * launch again and compare the coins or the bytes of the save with those from before. Coins work
 * as a marker because each save here follows the gain of exactly one, so the number loaded tells
 * which save was read.
 */
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/platform/Files.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/shop/ShopManager.h"
#include "playtest/Player.h"
#include "support/Process.h"
#include "support/ScenarioTest.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>

namespace tapgrove {
namespace {

/// Starts in the first turn of a run, which is saved.
class SaveSurvival : public ScenarioTest {
protected:
    SaveSurvival()
    {
        Launch("MainMenu");
        player.StartNewGame();
        player.TakeOpeningPick();
    }

    static int Coins() { return ShopManager::Instance()->Coins(); }

    static void EarnACoinAndSave()
    {
        ShopManager::Instance()->AddCoins(1);
        SaveGameManager::SaveGame();
    }

    void RelaunchAndContinue()
    {
        Launch("MainMenu");
        player.Continue();
    }

    int CountTemporaryFiles() const
    {
        int count = 0;
        // The search starts behind the folder's own path, so a ".tmp" in that path does not count
        // for every file.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            count += entry.path().string().find(".tmp", dataFolder.Path().size()) != std::string::npos;
        return count;
    }

    Player player{*this};
};

TEST_F(SaveSurvival, AFailureAtAnyStepOfEitherFileLeavesARunToContinue)
{
    using enum Files::Step;
    for (const std::string_view file : {"save.json", "prefs.json"}) {
        for (const Files::Step step : {Create, Write, Sync, Rename}) {
            const int before = Coins();
            Files::InjectFaults(
                [=](Files::Step at, const std::string& path) { return at == step && path.ends_with(file) ? EIO : 0; });
            EarnACoinAndSave();
            RelaunchAndContinue();
            EXPECT_TRUE(TakeError(file));
            // A fault in save.json loses the new coin, so 5 stays 5. A fault in prefs.json leaves
            // the run's save alone, so 5 becomes 6.
            EXPECT_EQ(Coins(), file == "save.json" ? before : before + 1);
            EXPECT_EQ(CountTemporaryFiles(), 0);
        }
    }
}

TEST_F(SaveSurvival, OnAFullDiskPlayGoesOnAndTheLastGoodSaveStays)
{
    const std::string good = dataFolder.Read("save.json");
    // As on a full disk, the system takes the first bytes of a write and refuses the rest.
    for (const rlim_t room : {0, 100}) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error the game can handle.
        const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
        const ScopeExit makeRoom([&] {
            setrlimit(RLIMIT_FSIZE, &usual);
            std::signal(SIGXFSZ, usualHandler);
        });
        // The hard limit stays as it was, since an unprivileged process could not raise it again
        // afterwards.
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);

        Launch();
        player.Continue();
        TapText("Next Wave");
        player.WaitFor(Player::Prompt::Turn);
        Quit();
    }
    EXPECT_TRUE(TakeError("save.json"));
    TakeError("File too large");
    EXPECT_EQ(dataFolder.Read("save.json"), good);
    EXPECT_EQ(CountTemporaryFiles(), 0);
    RelaunchAndContinue();
}

TEST_F(SaveSurvival, AKillAtAnyMomentLosesNoFinishedSave)
{
    const char* const asked = std::getenv("TAPGROVE_KILLS");
    const int kills = asked ? std::stoi(asked) : 20;
    // The counter must lie in shared memory, or the parent would not see what the child process
    // stores there.
    void* const shared =
        mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    const ScopeExit unmap([shared] { munmap(shared, sizeof(std::atomic_int)); });
    std::atomic_int& savedCoins = *new (shared) std::atomic_int;

    RandomStream random(1);
    int killsInsideAWrite = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const int before = savedCoins = Coins();
        Quit();
        Process saver([&] {
            RelaunchAndContinue();
            for (;; savedCoins = Coins())
                EarnACoinAndSave();
        });
        // Waits for the child's first finished save; the second condition ends the wait if the
        // child dies early.
        while (savedCoins == before && saver.IsRunning())
            usleep(100);
        usleep(random.Range(0, 20'000));
        ASSERT_EQ(saver.End(SIGKILL), -SIGKILL);

        killsInsideAWrite += CountTemporaryFiles() > 0;
        EXPECT_LE(CountTemporaryFiles(), 1) << "left-overs pile up";
        RelaunchAndContinue();
        // The child stores the count after the save. Killed between the two at a count of 7, it
        // leaves 8 on disk; killed inside the write, it leaves 7.
        EXPECT_TRUE(Coins() == savedCoins || Coins() == savedCoins + 1) << Coins() << " after " << savedCoins;
        ExpectNoErrors(*this);
    }
    fmt::print("{} of {} kills fell inside a write.\n", killsInsideAWrite, kills);
}

} // namespace
} // namespace tapgrove
