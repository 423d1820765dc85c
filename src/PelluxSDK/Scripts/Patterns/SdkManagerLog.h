#pragma once

#include "PelluxSDK/Scripts/Utilities/SdkLogger.h"

#include <string>

namespace tapgrove::Pellux {

/// The log operations of a manager `T`, which gives its `LogPrefix` and says whether it `IsDebugLogEnabled()`. With
/// that switch off, only lines with `isAlwaysLog` are written.
template <class T>
class SdkManagerLog {
public:
    static void Log(std::string_view message, SdkLogLevel logLevel, bool isAlwaysLog = false)
    {
        if (isAlwaysLog || T::IsDebugLogEnabled())
            SdkLogger::Write(logLevel, std::string(T::LogPrefix).append(message));
    }

    static void LogDebug(std::string_view message, bool isAlwaysLog = false)
    {
        Log(message, SdkLogLevel::Debug, isAlwaysLog);
    }

    static void LogWarning(std::string_view message, bool isAlwaysLog = false)
    {
        Log(message, SdkLogLevel::Warning, isAlwaysLog);
    }

    static void LogError(std::string_view message, bool isAlwaysLog = false)
    {
        Log(message, SdkLogLevel::Error, isAlwaysLog);
    }
};

} // namespace tapgrove::Pellux
