#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The engine log. Any thread may write to it.
namespace tapgrove::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to `sink` from now on; an empty sink means standard error. Returns the sink it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view text);

/// Logs the exception being handled as an error that starts with "Exception: ". Call it from a catch block.
void CurrentException();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`; what it throws is logged and goes no further.
template <class Work>
void Guarded(Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        CurrentException();
    }
}

} // namespace tapgrove::Log
