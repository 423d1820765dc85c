#pragma once

#include "services/AnalyticsService.h"
#include "services/local/Journal.h"
#include "services/local/ServiceHealth.h"

namespace tapgrove {

/// Analytics that stay on this machine, in `analytics.jsonl`. A crash is recorded as the event "app_exception".
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(const std::string& dataFolder, ServiceHealth health = ServiceHealth::Up);
    ~LocalAnalytics() override;

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void ReportUncaughtExceptionsAsFatal(bool on) override;
    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    Journal journal;
    ServiceHealth health;
};

} // namespace tapgrove
