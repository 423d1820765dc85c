/*
 * Moves an engine on frame by frame and feeds it what a player or a device would. Inputs and waits
 * end up in one frame loop, which lets the workers settle after each frame and counts it; that
 * count also sets the date of the next launch. An event goes to the virtual device first and is
 * followed at once by a frame. The pointer's last place and whether it is down are kept between
 * calls, as they decide what the next pointer event looks like.
 */
#include "playtest/Driver.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Dates.h"
#include "engine/platform/Http.h"
#include "engine/platform/Workers.h"
#include "engine/render/Rendering.h"

#include <fstream>

namespace tapgrove {
namespace {

using Kind = DeviceEvent::Kind;

/// Noon on 1 June 2025.
constexpr std::int64_t FirstLaunch = Dates::UnixEpoch + 1'748'779'200 * Dates::TicksPerSecond;
// A drag from x 0 to x 100 moves to 25, 50, 75 and 100, a frame each.
constexpr int DragSteps = 4;

int FramesIn(double seconds)
{
    return RoundToInt(seconds * VirtualDevice::FramesPerSecond);
}

} // namespace

void Driver::Drive(Engine* value)
{
    engine = value;
    // A press still held in the last engine must not carry over into the new one.
    pressed = false;
    if (!engine)
        return;
    // After 3600 frames the next launch is dated a minute past the first. Multiplying before
    // dividing keeps the parts of a second.
    Dates::SetAppStart(FirstLaunch + framesRun * Dates::TicksPerSecond / VirtualDevice::FramesPerSecond);
    Http::RestrictToLoopback();
}

void Driver::RunFrame(Engine& driven)
{
    driven.Frame();
}

bool Driver::IsRunning() const
{
    return engine && !Application::IsQuitRequested();
}

void Driver::Frames(int count)
{
    // Asked before each frame, since the frame before may have made the app quit. The frames left
    // over are then dropped without an error.
    for (; count > 0 && IsRunning(); --count) {
        RunFrame(*engine);
        Workers::Settle();
        ++framesRun;
    }
}

void Driver::Wait(double seconds)
{
    // 0.005 seconds round to no frames and are raised to one; 0 seconds stay at none.
    Frames(std::max(FramesIn(seconds), seconds > 0 ? 1 : 0));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is still tested once.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0 || !IsRunning())
            return false;
        Frames();
    }
    return true;
}

void Driver::Send(DeviceEvent event)
{
    if (!IsRunning())
        return;
    device.Send(std::move(event));
    Frames();
}

void Driver::SendPointer(Kind kind, Vec2 position)
{
    // Worked out before `pressed` changes, so that the release of a finger still counts as touch.
    // A move with nothing pressed does not.
    const bool touch = !mouse && (pressed || kind == Kind::Press);
    pressed = kind == Kind::Move ? pressed : kind == Kind::Press;
    pointer = position;
    Send({kind, position, touch});
}

void Driver::Press(Spot spot)
{
    // There is one pointer, so one that is still down is let go first, which takes a frame of its
    // own.
    if (pressed)
        Release();
    SendPointer(Kind::Press, spot.pixel);
}

void Driver::MoveTo(Spot spot)
{
    SendPointer(Kind::Move, spot.pixel);
}

void Driver::Release()
{
    SendPointer(Kind::Release, pointer);
}

void Driver::Tap(Spot spot)
{
    Press(spot);
    Release();
}

void Driver::Drag(Spot from, Spot to)
{
    Press(from);
    for (int step = 1; step <= DragSteps; ++step)
        MoveTo(Lerp(from.pixel, to.pixel, static_cast<float>(step) / DragSteps));
    Release();
}

void Driver::TapText(std::string_view line, double seconds)
{
    TapOnceReady(&View::ByText, line, seconds);
}

void Driver::TapPath(std::string_view path, double seconds)
{
    TapOnceReady(&View::ByPath, path, seconds);
}

void Driver::TapOnceReady(std::optional<ScreenObject> (View::*find)(std::string_view) const, std::string_view what,
                          double seconds)
{
    // A button may pulse for ever, but one that slides would be gone from under the finger by the release.
    constexpr float RestingPixels = 2;
    // Kept outside the lambda, as both the tap and the error below need what the last look found.
    std::optional<ScreenObject> target;
    const auto isReady = [&] {
        // The new look goes into `target` and the one before comes out. The first look has none
        // before it, so a tap comes after at least one frame.
        const std::optional<ScreenObject> before = std::exchange(target, (Look().*find)(what));
        return before && target && target->tappable &&
               Distance(before->rect.Center(), target->rect.Center()) < RestingPixels;
    };
    if (WaitUntil(isReady, seconds))
        return Tap(*target);

    const View view = Look();
    std::vector<std::string> tappable;
    for (const ScreenObject& seen : view.objects) {
        if (seen.tappable)
            tappable.push_back(fmt::format("{} \"{}\"", seen.path, seen.text));
    }
    throw std::runtime_error(fmt::format("\"{}\" {} in the scene {}. Tappable are:\n{}", what,
                                         target ? "cannot be tapped" : "is not on screen", view.scene,
                                         Join(tappable, "\n")));
}

void Driver::PressKey(Key key)
{
    Send({.kind = Kind::Key, .key = key});
}

void Driver::Type(std::string text)
{
    Send({.kind = Kind::Text, .text = std::move(text)});
}

void Driver::Resize(Vec2 size)
{
    // No event is sent; the frame that follows runs with the new size. With no app running the
    // size just stays for the next launch.
    device.metrics.size = size;
    Frames();
}

void Driver::Background()
{
    Send({Kind::Background});
}

void Driver::Foreground()
{
    Send({Kind::Foreground});
}

void Driver::LowMemory()
{
    Send({Kind::LowMemory});
}

void Driver::SetOnline(bool online)
{
    device.reachability = online ? Reachability::LocalNetwork : Reachability::NotReachable;
    Frames();
}

void Driver::Shot(const std::string& file)
{
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings a failed write to light; left to the stream's destructor, it would go
    // unnoticed.
    if (!stream || !(stream << Rendering::Capture().EncodePng()).flush())
        throw std::runtime_error("could not write " + file);
}

} // namespace tapgrove
