/*
 * Plays a row of seeds one after another in this process, and ends with a tally over all of them
 * and the number that failed. A failed seed does not stop the others. To play it again, give its
 * number as `--first` with `--seeds 1` and the same `--stretches`.
 */
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

namespace tapgrove {
namespace {

int Run(int argc, char** argv)
{
    std::uint64_t first = 1;
    int count = 1000;
    int stretches = 10;
    bool narrate = false;
    std::string shot;

    CLI::App program("Plays Tapgrove at random, and fails where the game breaks or the player is stuck.", "monkey");
    program.add_option("--first", first, "The first seed")->type_name("N")->capture_default_str();
    program.add_option("--seeds", count, "How many seeds to play")->type_name("N")->capture_default_str();
    program.add_option("--stretches", stretches, "How long each is played")->type_name("N")->capture_default_str();
    program.add_flag("--narrate", narrate, "Print each deed and the game's log");
    program.add_option("--shot", shot, "Write the screen at a failure as PNG")->type_name("FILE");
    CLI11_PARSE(program, argc, argv);

    Monkey::Tally tally;
    int failures = 0;
    // With `--first 5 --seeds 3` this plays 5, 6 and 7.
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        // Said beforehand, since a crash leaves no chance to.
        fmt::print(stderr, "seed {}\n", seed);
        // Built anew for each seed, so that none inherits a save from the one before. It stands
        // outside the `try` because the handler still needs its game for the screenshot.
        Monkey monkey(seed, tally);
        if (narrate)
            monkey.Narrate();
        try {
            monkey.Play(stretches);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "FAILED, seed {}: {}\n", seed, failure.what());
            ++failures;
            // A game that has quit has no screen left to write.
            if (!shot.empty() && monkey.Game().IsRunning())
                monkey.Game().Shot(shot);
        }
    }

    for (const auto& [what, times] : tally)
        fmt::print("{:9} {}\n", times, what);
    fmt::print("{} of {} seeds failed.\n", failures, count);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace tapgrove

int main(int argc, char** argv)
{
    try {
        return tapgrove::Run(argc, argv);
    } catch (...) {
        tapgrove::Log::CurrentException();
        return EXIT_FAILURE;
    }
}
