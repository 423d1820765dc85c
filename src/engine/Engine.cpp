/*
 * Opens the subsystems in order, drives them frame by frame and closes them again. Each frame
 * waits for its time, hands out the device's events, settles whether the game is paused, runs the
 * scenes if it is not, and draws. Being in the background or under a full-screen overlay pauses
 * the game, and RefreshPause is where that state changes. The scene work runs under a guard, so
 * the later steps of the frame still follow.
 */
#include "engine/Engine.h"

#include "engine/EngineTypes.h"
#include "engine/LoadHooks.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemOverlay.h"
#include "engine/platform/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiCanvases.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiLayout.h"

namespace tapgrove {
namespace {

using Kind = DeviceEvent::Kind;

/// In the background a frame only looks for events, and this is often enough to come back without a noticeable delay.
constexpr int BackgroundFrameRate = 10;

// The overlay is drawn last, so it covers the game's own canvases.
void DrawOverWorld(Painter& painter)
{
    UiCanvases::Draw(painter);
    if (SystemOverlay* const overlay = SystemOverlay::Current())
        overlay->Draw(painter);
}

// The order matters: input and UI events come before the updates that react to them, and late
// updates see what tweens, routines and physics have moved. Destruction and scene loading wait
// until no object's step is running. Layout comes after both, so a scene loaded in this frame is
// laid out before it is drawn.
void RunScenes()
{
    World& world = World::Current();
    Input::BeginFrame();
    Localization::Update();
    UiEvents::Process();
    world.RunStartSteps();
    world.RunUpdates();
    Tweens::Update();
    world.RunRoutines();
    Physics::Step();
    world.RunLateUpdates();
    world.RunDestruction();
    world.RunSceneLoad();
    UiLayout::Update();

    const Camera* const camera = Camera::Main();
    // Without a main camera the listener is at the origin.
    Audio::Update(camera ? camera->Owner().Position() : Vec2(0));
}

void CloseSubsystems()
{
    Rendering::Close();
    ResetAppLocals();
}

} // namespace

Engine::Engine(Device& device, const EngineOptions& options) : device(device)
{
    // A constructor that throws gets no destructor call, so what was already opened must be closed
    // here.
    try {
        Open(options);
    } catch (...) {
        CloseSubsystems();
        throw;
    }
}

Engine::~Engine()
{
    End();
    CloseSubsystems();
}

void Engine::Open(const EngineOptions& options)
{
    Device::SetCurrent(device);
    Random::Seed(options.seed);
    RegisterEngineTypes();
    Content::Open(options.contentFolder);
    Localization::Open();

    Application::SetDataFolder(options.dataFolder);
    // A data folder that cannot be created costs only the saves; the game still runs.
    try {
        Files::CreateFolder(Application::DataFolder());
    } catch (const FileError& error) {
        Log::Error("Nothing will be saved: {}", error.what());
    }
    Prefs::Open(Application::DataFolder());

    Audio::Open(device.HasSpeaker() ? AudioOutput::Device : AudioOutput::Silent);
    Rendering::Open(device.Window());
    Rendering::SetOverlay(DrawOverWorld);
}

bool Engine::Start(std::string_view scene)
{
    LoadHooks::Run();
    // The load is carried out at once, because no frame is running yet that would do it at its
    // end.
    if (scene.empty() ? Scene::Load(0) : Scene::Load(scene))
        World::Current().RunSceneLoad();
    return Scene::Index() >= 0;
}

void Engine::Frame()
{
    // This wait also sets the pace of the main loop, which has no delay of its own.
    const double elapsed = device.WaitForFrame(inBackground ? BackgroundFrameRate : Application::TargetFrameRate());
    // Events are guarded one by one, so that a failing handler does not lose those queued behind
    // it.
    for (DeviceEvent event; device.PollEvent(event);)
        Log::Guarded([&] { Receive(event); });
    if (SystemOverlay* const overlay = SystemOverlay::Current())
        Log::Guarded([overlay] { overlay->Update(); });
    // Checked again after the overlay's update, which may have opened or closed a full-screen
    // view.
    RefreshPause();

    // Game time stands still during a pause while real time goes on.
    if (paused) {
        Time::PassRealTime(elapsed);
    } else {
        Time::BeginFrame(elapsed);
        Log::Guarded(RunScenes);
    }
    // Only the background stops drawing. Under a full-screen overlay the frame is still drawn, as
    // the overlay itself is part of it.
    if (device.Window() && !inBackground)
        Log::Guarded(Rendering::Draw);
    Workers::Dispatch();
}

void Engine::Receive(const DeviceEvent& event)
{
    switch (event.kind) {
    case Kind::Background:
    case Kind::Foreground:
        inBackground = event.kind == Kind::Background;
        // Applied at once and not at the end of polling, so a background event followed by a
        // foreground event in one frame still raises both changes.
        RefreshPause();
        break;
    case Kind::LowMemory:
        Application::LowMemory().Raise();
        break;
    case Kind::Quit:
        Application::Quit();
        break;
    case Kind::Press:
    case Kind::Key:
    case Kind::Text:
        ReceiveInput(event);
        break;
    case Kind::Move:
    case Kind::Release:
    case Kind::Leave:
        // These begin nothing, and the app must hear the end of a press that it saw begin.
        Input::Enqueue(event);
        if (SystemOverlay* const overlay = SystemOverlay::Current())
            overlay->OnHover(event.touch || event.kind == Kind::Leave ? std::nullopt : std::optional(event.position));
        break;
    }
}

void Engine::ReceiveInput(const DeviceEvent& event) const
{
    if (inBackground)
        return;
    SystemOverlay* const overlay = SystemOverlay::Current();
    const bool fullScreen = overlay && overlay->IsFullScreen();
    // The overlay takes each press while it fills the screen, otherwise just those on the area it
    // covers. Under a full-screen overlay the game gets no keys or text either, and Escape goes to
    // the overlay.
    if (event.kind == Kind::Press && overlay && (fullScreen || overlay->Covers(event.position)))
        overlay->OnPress(event.position);
    else if (!fullScreen)
        Input::Enqueue(event);
    else if (event.key == Key::Escape)
        overlay->OnEscape();
}

void Engine::RefreshPause()
{
    const SystemOverlay* const overlay = SystemOverlay::Current();
    const bool pause = inBackground || (overlay && overlay->IsFullScreen());
    // Only a change goes further. If the app returns from the background while a full-screen
    // overlay is open, the pause holds and nothing is resumed or raised.
    if (std::exchange(paused, pause) == pause)
        return;

    if (pause) {
        UiEvents::Cancel();
        Audio::Suspend();
        Application::Paused().Raise(true);
        // A paused app may be ended without further notice.
        Prefs::Save();
    } else {
        Audio::Resume();
        Application::Paused().Raise(false);
    }
}

void Engine::End()
{
    // App's destructor calls this before the engine's own destructor does, so the second call must
    // do nothing.
    if (std::exchange(ended, true))
        return;
    Application::Quit();
    // Workers finish before the objects are destroyed, and the preferences are saved last, so they
    // include what objects write as they go.
    Workers::Shutdown();
    World::Current().Shutdown();
    Prefs::Save();
}

} // namespace tapgrove
