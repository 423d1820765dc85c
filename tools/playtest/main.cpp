/*
 * Reads the command line and either holds a question-and-answer session with the app or measures
 * bots over many runs. In a session, options are written straight into a harness, the app is
 * launched, and each line on standard input gets an answer on standard output until input ends.
 * Both modes report trouble through the exit status.
 */
#include "app/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Harness.h"
#include "playtest/bots/Balance.h"

#include <iostream>

namespace tapgrove {
namespace {

/// `playtest balance` is a program of its own, which shares none of the other options.
int MeasureBalance(int argc, char** argv)
{
    Balance::Plan plan;
    CLI::App program("Lets bots play whole runs with every weapon, and prints how they fared.", "playtest balance");
    program.add_option("--seeds", plan.seeds, "Runs for each bot and weapon")->check(CLI::Range(1, 100'000));
    program.add_option("--first-seed", plan.firstSeed, "The seed of the first of them");
    // A fresh plan's default list doubles as the set of accepted names.
    program.add_option("--bot", plan.bots, "Only these bots")->check(CLI::IsMember(Balance::Plan().bots));
    program.add_option("--jobs", plan.jobs, "Processes at once")->check(CLI::Range(1, 256));
    CommandLine::AddContent(program, plan.contentFolder);
    program.add_flag("--diary", plan.diary, "Tell every turn and purchase on standard error");
    // On a bad option or `--help` this macro returns from the function, so nothing below it runs.
    CLI11_PARSE(program, argc, argv);

    const std::vector<Balance::Row> rows = Balance::Measure(plan);
    std::cout << Balance::Table(rows);
    // The table is printed even when runs failed; one failure in any row is enough for a failing
    // status.
    const bool stalled =
        std::any_of(rows.begin(), rows.end(), [](const Balance::Row& row) { return row.failures > 0; });
    return stalled ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Playtest(int argc, char** argv)
{
    // Built before parsing because the options below are bound to its fields; Launch must wait
    // until they are filled.
    Harness harness;
    ScreenMetrics& screen = harness.GetDevice().metrics;
    std::optional<Vec2> size;

    CLI::App program("Plays Tapgrove with no display, on a virtual clock.", "playtest");
    program.footer(std::string(Commands::Help) + "\nFor runs played by bots, see: playtest balance --help");
    program.add_option("--data-dir", harness.options.dataFolder, "The app's data folder")->type_name("DIR")->required();
    CommandLine::AddContent(program, harness.options.contentFolder);
    program.add_option("--seed", harness.options.seed, "The seed of the random streams")->type_name("N");
    CommandLine::AddSize(program, size);
    program.add_option("--dpi", screen.dpi, "The screen's density")->type_name("N")->check(CLI::Range(0, 2000));
    CLI11_PARSE(program, argc, argv);

    // Without a size option the device keeps the size it already had.
    screen.size = size.value_or(screen.size);
    int status = EXIT_SUCCESS;
    try {
        harness.Launch();
        // Flushing after every answer lets a caller on a pipe read it before sending the next
        // line.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << Commands::Answer(harness, line) << '\n' << std::flush;
    } catch (const std::exception& exception) {
        Log::Write(Log::Level::Error, exception.what());
        status = EXIT_FAILURE;
    }

    // No answer is left to carry what is logged from here on.
    harness.Quit();
    // Errors go to standard error, keeping standard output to answers alone.
    for (const LogLine& line : harness.TakeLog()) {
        if (line.level == Log::Level::Error)
            std::cerr << "error: " << line.text << '\n';
    }
    return status;
}

} // namespace
} // namespace tapgrove

int main(int argc, char** argv)
{
    try {
        // For `playtest balance --seeds 5`, argc drops from 4 to 3 and "balance" takes the program
        // name's place, which the parser skips.
        if (argc > 1 && std::string_view(argv[1]) == "balance")
            return tapgrove::MeasureBalance(argc - 1, argv + 1);
        return tapgrove::Playtest(argc, argv);
    } catch (...) {
        tapgrove::Log::CurrentException();
        return EXIT_FAILURE;
    }
}
