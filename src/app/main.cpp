/*
 * Turns the command line into options, opens the window and runs frames until a quit is requested.
 * An exception that escapes from any of this is logged and becomes a failing exit code.
 */
#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <random>

namespace tapgrove {
namespace {

int Play(int argc, char** argv)
{
    AppOptions options;
    options.contentFolder = Folders::ShippedContent();
    WindowOptions window{"Tapgrove"};

    CLI::App program("Tapgrove: defend the meadow, one tap at a time.", "tapgrove");
    program.set_version_flag("--version", "Tapgrove " + Application::Version());
    program.add_option("--data-dir", options.dataFolder, "Where the save and the preferences are kept")
        ->type_name("DIR");
    CommandLine::AddContent(program, options.contentFolder);
    CommandLine::AddSize(program, window.size);
    program.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    program.add_option("--remote-config", options.remoteConfigUrl, "Where to fetch remote configuration")
        ->type_name("URL");
    // The macro returns from Play itself, with the parser's exit code, after a bad option and also
    // after --help or --version, so no window opens then.
    CLI11_PARSE(program, argc, argv);

    // Joined only after parsing, since --content may have replaced the folder.
    window.iconFile = Files::Join(options.contentFolder, "art/menu/window_icon.svg");
    DesktopDevice device(window);

    if (options.dataFolder.empty())
        options.dataFolder = Folders::PlayerData();
    options.seed = std::random_device()();
    // Declared after the device, so it is destroyed before the device that its engine refers to.
    App app(device, options);
    if (!app.GetEngine().Start())
        return EXIT_FAILURE;
    while (!Application::IsQuitRequested())
        app.GetEngine().Frame();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tapgrove

int main(int argc, char** argv)
{
    try {
        return tapgrove::Play(argc, argv);
    } catch (const std::exception& exception) {
        tapgrove::Log::Write(tapgrove::Log::Level::Error, exception.what());
        return EXIT_FAILURE;
    }
}
