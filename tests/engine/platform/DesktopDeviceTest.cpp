/*
 * Feeds native SDL events to the desktop device and checks the few events it passes on to the app.
 * One device serves all the cases, so a press in one decides what the next ones give. Other tests
 * check that the device refuses a driver without a window that the user did not ask for, and that
 * programs are started directly.
 */
#include "engine/platform/DesktopDevice.h"

#include "engine/core/Names.h"
#include "engine/platform/System.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace tapgrove {
namespace {

SDL_Event Finger(Uint32 type, int finger, float x, float y)
{
    return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y)
{
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event KeyDown(SDL_Keycode code, Uint8 repeat)
{
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event Window(Uint8 what)
{
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

TEST(DesktopDevice, TranslatesWhatTheAppNeedsAndDropsTheRest)
{
    // Choosing the driver through the environment counts as the user's choice, so the device
    // accepts one that shows nothing. It is needed only while the device is constructed.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    DesktopDevice device({.size = Vec2(800, 400)});
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(device.Metrics().size, Vec2(800, 400));
    DeviceEvent event;
    // Empties the queue of whatever opening the window put there, so that each case sees its own
    // events alone.
    while (device.PollEvent(event)) {
    }

    struct Case {
        SDL_Event native;
        std::string expected;
    };
    // The order matters. Finger 7 holds the pointer from its press to its release, so finger 8 and
    // the mouse are dropped in between. Heights are flipped to count from the bottom: a mouse at y
    // = 100 in a window 400 high gives 300, and a finger at 0.25 gives 0.75 * 400 = 300. A held
    // Escape counts once, while Backspace repeats.
    for (Case c : {
             Case{Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 100), "Press 30,300 mouse None"},
             Case{Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 30, 100), ""},
             Case{Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 0), "Release 40,400 mouse None"},
             Case{Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), "Press 400,300 finger None"},
             Case{Finger(SDL_FINGERDOWN, 8, 0, 0), ""},
             Case{Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), ""},
             Case{Finger(SDL_FINGERMOTION, 7, 1, 1), "Move 800,0 finger None"},
             Case{Finger(SDL_FINGERUP, 7, 1, 1), "Release 800,0 finger None"},
             Case{Finger(SDL_FINGERUP, 8, 0, 0), ""},
             Case{KeyDown(SDLK_ESCAPE, 0), "Key 0,0 mouse Escape"},
             Case{KeyDown(SDLK_ESCAPE, 1), ""},
             Case{KeyDown(SDLK_BACKSPACE, 1), "Key 0,0 mouse Backspace"},
             Case{Window(SDL_WINDOWEVENT_MINIMIZED), "Background 0,0 mouse None"},
             Case{Window(SDL_WINDOWEVENT_RESTORED), "Foreground 0,0 mouse None"},
             Case{{SDL_QUIT}, "Quit 0,0 mouse None"},
         }) {
        ASSERT_EQ(SDL_PushEvent(&c.native), 1);
        std::string seen;
        // All events of a case are joined, so an extra one fails the comparison and a dropped one
        // leaves the text empty.
        while (device.PollEvent(event)) {
            seen += fmt::format("{} {},{} {} {}", EnumName(event.kind), event.position.x, event.position.y,
                                event.touch ? "finger" : "mouse", EnumName(event.key));
        }
        EXPECT_EQ(seen, c.expected) << "SDL event type " << c.native.type;
    }
}

TEST(DesktopDevice, RefusesToRunUnseen)
{
    // As if SDL had fallen back on it: the user chose no driver.
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    EXPECT_THAT([] { DesktopDevice({}); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("playtest")));
}

TEST(System, LaunchesProgramsWithoutAShell)
{
    EXPECT_TRUE(System::Launch({"true", "an argument"}));
    // A shell would run this as two commands, but here it is the name of one program, which does
    // not exist.
    EXPECT_FALSE(System::Launch({"true; true"}));
}

} // namespace
} // namespace tapgrove
