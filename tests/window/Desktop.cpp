/*
 * Runs one program on a private X server and handles it as a person and a window manager would.
 * The constructor starts the server and opens a connection to it; Open then launches the program
 * and learns its window, which the later calls need. Mouse input goes through xdotool, protocol
 * messages over the connection. WaitFor does the waiting by polling, and answered pings show how
 * far the program's frames have come.
 */
#include "window/Desktop.h"

#include <X11/Xlib.h>
#include <fmt/core.h>
#include <unistd.h>

#include <stdexcept>

namespace tapgrove {
namespace {

constexpr int PollMicroseconds = 5000;

} // namespace

/// The little of a window manager that the tests need.
struct Desktop::Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str()))
    {
        // Throwing here means that the destructor never runs, so XCloseDisplay is not handed a
        // null display.
        if (!display)
            throw std::runtime_error("The display " + name + " cannot be opened.");
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        // The server must know the mask before the game starts, or its MapNotify could pass
        // unseen.
        XSync(display, False);
    }

    ~Connection() { XCloseDisplay(display); }

    // Removes the first queued event of this type, leaves other types queued, and does not block.
    std::optional<XEvent> Take(int type) const
    {
        XEvent event{};
        return XCheckTypedEvent(display, type, &event) ? std::optional(event) : std::nullopt;
    }

    void Send(const char* protocol) const
    {
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = window,
                                 .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }

    /// Other requests to the window manager arrive the same way.
    bool TakePong() const
    {
        const std::optional<XEvent> event = Take(ClientMessage);
        return event && static_cast<Atom>(event->xclient.data.l[0]) == XInternAtom(display, "_NET_WM_PING", False);
    }

    Display* const display;
    Window window = 0;
};

// With `exec` the shell becomes Xvfb, so IsRunning speaks of the server itself. The path after the
// script arrives as `$0`, the file that descriptor 3 writes the display number to.
Desktop::Desktop()
    : server({"sh", "-c",
              fmt::format(R"(exec Xvfb -displayfd 3 -screen 0 {}x{}x24 -nolisten tcp 3>"$0")", Width, Height),
              folder.PathOf("display")},
             folder.PathOf("output"))
{
    // The server picks a free number, and writes it once it is ready.
    WaitFor([this] { return folder.Read("display").ends_with('\n'); });
    displayName = fmt::format(":{}", std::stoi(folder.Read("display")));
    connection = std::make_unique<Connection>(displayName);
}

// Defined here because Connection is incomplete in the header. Members go in reverse order, the
// game before the connection and the server.
Desktop::~Desktop() = default;

void Desktop::Open(const std::vector<std::string>& command)
{
    // The graphics driver leaks, and is unloaded before the leak checker could tell whose memory that is.
    std::vector<std::string> words{"env",
                                   "--chdir=" + folder.Path(),
                                   "DISPLAY=" + displayName,
                                   "SDL_VIDEODRIVER=x11",
                                   "ALSOFT_DRIVERS=null",
                                   "ASAN_OPTIONS=detect_leaks=0"};
    words.insert(words.end(), command.begin(), command.end());
    words.push_back(fmt::format("--size={}x{}", Width, Height));
    game.emplace(words, folder.PathOf("output"));

    WaitFor([this] {
        if (const std::optional<XEvent> shown = connection->Take(MapNotify))
            connection->window = shown->xmap.window;
        return connection->window != 0;
    });
    Frames(1);
}

// The first answer only marks a point inside some frame, so one ping more than count is sent:
// Frames(2) waits for three answers, two whole frames apart.
void Desktop::Frames(int count)
{
    // The game answers a ping when it reads its events, which it does once a frame.
    for (int ping = 0; ping <= count; ++ping) {
        connection->Send("_NET_WM_PING");
        WaitFor([this] { return connection->TakePong(); });
    }
}

void Desktop::Click(int x, int y)
{
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1"});
    Frames(2);
    Xdotool({"mouseup", "1"});
    Frames(3);
}

int Desktop::CloseWindow()
{
    connection->Send("WM_DELETE_WINDOW");
    return game->Wait();
}

void Desktop::WaitFor(const std::function<bool()>& condition)
{
    // The condition is tried before the processes are checked, so an answer given just before the
    // end still counts.
    for (; !condition(); usleep(PollMicroseconds)) {
        if (!server.IsRunning() || (game && !game->IsRunning()))
            throw std::runtime_error("The X server or the game has ended:\n" + Output());
    }
}

void Desktop::Xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), {"env", "DISPLAY=" + displayName, "xdotool"});
    if (Process(arguments).Wait() != 0)
        throw std::runtime_error("xdotool failed.");
}

} // namespace tapgrove
