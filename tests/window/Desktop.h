#pragma once

#include "playtest/TemporaryFolder.h"
#include "support/Process.h"

#include <memory>

namespace tapgrove {

/// An X server of the test's own, with one game on it that fills the screen. Nothing here goes by the clock: each step
/// lasts until the game has answered, and throws `std::runtime_error` when the game has ended instead.
class Desktop {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 360;

    Desktop();
    ~Desktop();

    /// Runs the command in an empty folder, and waits for its window.
    void Open(const std::vector<std::string>& command);
    /// Lets the game run at least this many whole frames.
    void Frames(int count);
    /// With the real pointer, in pixels from the top left. The game has acted on it by the return.
    void Click(int x, int y);
    /// Asks as a window manager does for the close button, and gives the exit code.
    int CloseWindow();

    /// What the game has printed so far.
    std::string Output() const { return folder.Read("output"); }

private:
    struct Connection;

    void WaitFor(const std::function<bool()>& condition);
    void Xdotool(std::vector<std::string> arguments) const;

    TemporaryFolder folder;
    Process server;
    std::string displayName;
    std::unique_ptr<Connection> connection;
    std::optional<Process> game;
};

} // namespace tapgrove
