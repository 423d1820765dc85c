/*
 * Either makes one measurement in this process and prints it as a line of JSON, or, without a
 * subcommand, prints the whole report. The measurement runs in a callback while the command line
 * is being parsed, so the environment has to be set before that.
 */
#include "bench/Report.h"
#include "bench/Trials.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace tapgrove {
namespace {

int Bench(int argc, char** argv)
{
    // With no GPU, Mesa's rasteriser would take nearly all of a frame. Sound is mixed, but goes nowhere.
    setenv("GALLIUM_NOOP", "1", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);

    CLI::App program("Measures Tapgrove against a bare SDL loop. A subcommand makes one measurement of the game, in "
                     "this process, as a profiler needs it.",
                     "bench");
    program.require_subcommand(0, 1);
    bool quick = false;
    program.add_flag("--quick", quick, "Only see that it works, in a few seconds; runs are cut short");

    // The measurements capture locals of `Bench` by reference, which works because the callbacks
    // run inside `CLI11_PARSE`, after the options have been stored.
    const auto trial = [&](const char* name, const char* description, auto measure) {
        return program.add_subcommand(name, description)->callback([measure] { fmt::print("{}\n", measure().dump()); });
    };
    // `night` and `creep` can share this, since at most one subcommand is accepted.
    int count = 1;
    double seconds = BenchPlan().minimisedSeconds;
    trial("start", "Start the game and draw one frame", Trials::Start);
    trial("night", "One night on the field", [&] { return Trials::Night(count); })
        ->add_option("humans", count)
        ->required();
    trial("run", "Whole runs up to a win, frame by frame", [&] { return Trials::Run(!quick); });
    trial("creep", "Whole runs in one process", [&] { return Trials::Creep(count, !quick); })
        ->add_option("runs", count)
        ->required();
    trial("minimised", "The field in a minimised window", [&] {
        return Trials::Minimised(seconds);
    })->add_option("seconds", seconds);
    // Returns from `Bench` with the parser's own exit code after `--help` or a bad argument.
    CLI11_PARSE(program, argc, argv);

    if (program.get_subcommands().empty())
        PrintReport(quick ? BenchPlan::Quick() : BenchPlan());
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tapgrove

int main(int argc, char** argv)
{
    try {
        return tapgrove::Bench(argc, argv);
    } catch (...) {
        tapgrove::Log::CurrentException();
        return EXIT_FAILURE;
    }
}
