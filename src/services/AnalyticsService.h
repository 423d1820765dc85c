#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tapgrove {

/// An outside service that records events, user properties and crashes. Call it on the main thread.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, Unavailable };

    using Value = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;

    /// Nothing else may be called until this has said `Available`. `done` runs on a worker thread, if ever.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

    virtual void ReportUncaughtExceptionsAsFatal(bool on) = 0;
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace tapgrove
