/*
 * Puts a common tag on messages and passes them to the engine log. The other functions all end in
 * `Write`, the one place that maps levels.
 */
#include "PelluxSDK/Scripts/Utilities/SdkLogger.h"

#include "engine/core/Log.h"

namespace tapgrove::Pellux::SdkLogger {

void Write(SdkLogLevel level, std::string_view message)
{
    using Log::Level;
    // The engine level for `Debug` is `Info`.
    const Level engineLevel = level == SdkLogLevel::Error     ? Level::Error
                              : level == SdkLogLevel::Warning ? Level::Warning
                                                              : Level::Info;
    // Before `::` a function's name is not considered, so `Log` is the engine's namespace here.
    Log::Write(engineLevel, fmt::format("{}: {}", k_Tag, message));
}

void Log(std::string_view message)
{
    Write(SdkLogLevel::Debug, message);
}

void LogWarning(std::string_view message)
{
    Write(SdkLogLevel::Warning, message);
}

void LogError(std::string_view message)
{
    Write(SdkLogLevel::Error, message);
}

void LogException(const std::exception& exception)
{
    LogError(fmt::format("Exception: {}", exception.what()));
}

} // namespace tapgrove::Pellux::SdkLogger
