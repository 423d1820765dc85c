/*
 * Hands each line to one replaceable sink, or to standard error when none is set. The sink runs
 * under the lock, so it must not log or swap sinks itself.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace tapgrove::Log {
namespace {

std::mutex mutex;
Sink currentSink;

std::string_view Prefix(Level level)
{
    switch (level) {
    case Level::Warning:
        return "warning: ";
    case Level::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

Sink SetSink(Sink sink)
{
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view text)
{
    const std::lock_guard lock(mutex);
    if (currentSink)
        currentSink(level, text);
    else
        std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
}

void CurrentException()
{
    try {
        // Rethrows to sort by type; with no exception being handled this would end the process.
        throw;
    } catch (const std::exception& exception) {
        Error("Exception: {}", exception.what());
    } catch (...) {
        Error("Exception: unknown");
    }
}

} // namespace tapgrove::Log
