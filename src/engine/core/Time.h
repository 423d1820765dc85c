#pragma once

#include <cstdint>

/// The app's clocks, in seconds. They stand still within a frame.
namespace tapgrove::Time {

/// This frame's length in game time, which follows the time scale.
float Delta();
double Now();

float UnscaledDelta();
double UnscaledNow();

/// Real time since the app started. Unlike the others it runs on through long frames and while the app is suspended.
double RealNow();

std::int64_t FrameCount();

/// A new scale counts from the next frame. It reads 0 while a `TimeScalePause` is in force.
float Scale();
void SetScale(float scale);

/// The physics step, in game time.
float FixedDelta();
void SetFixedDelta(float seconds);

/// For the engine: a frame begins, `realSeconds` after the last one.
void BeginFrame(double realSeconds);
/// For the engine: time passes while no frame runs.
void PassRealTime(double realSeconds);

} // namespace tapgrove::Time
