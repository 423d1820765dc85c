#pragma once

#include <exception>
#include <string_view>

namespace tapgrove::Pellux {

enum class SdkLogLevel { Debug, Warning, Error };

/// Writes to the engine log under the SDK's tag, from any thread.
namespace SdkLogger {

inline constexpr std::string_view k_Tag = "[SDK]";

void Write(SdkLogLevel level, std::string_view message);
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception& exception);

} // namespace SdkLogger

} // namespace tapgrove::Pellux
