#include "app/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/Harness.h"

#include <iostream>

namespace tapgrove {
namespace {

int Playtest(int argc, char** argv)
{
    Harness harness;
    ScreenMetrics& screen = harness.GetDevice().metrics;
    std::optional<Vec2> size;

    CLI::App program("Plays Tapgrove with no display, on a virtual clock.", "playtest");
    program.footer(std::string(Commands::Help));
    program.add_option("--data-dir", harness.options.dataFolder, "The app's data folder")->type_name("DIR")->required();
    CommandLine::AddContent(program, harness.options.contentFolder);
    program.add_option("--seed", harness.options.seed, "The seed of the random streams")->type_name("N");
    CommandLine::AddSize(program, size);
    program.add_option("--dpi", screen.dpi, "The screen's density")->type_name("N")->check(CLI::Range(0, 2000));
    CLI11_PARSE(program, argc, argv);

    screen.size = size.value_or(screen.size);
    int status = EXIT_SUCCESS;
    try {
        harness.Launch();
        for (std::string line; std::getline(std::cin, line);)
            std::cout << Commands::Answer(harness, line) << '\n' << std::flush;
    } catch (const std::exception& exception) {
        Log::Write(Log::Level::Error, exception.what());
        status = EXIT_FAILURE;
    }

    // No answer is left to carry what is logged from here on.
    harness.Quit();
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
        return tapgrove::Playtest(argc, argv);
    } catch (...) {
        tapgrove::Log::CurrentException();
        return EXIT_FAILURE;
    }
}
