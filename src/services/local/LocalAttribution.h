#pragma once

#include "services/AttributionService.h"
#include "services/local/Journal.h"
#include "services/local/ServiceHealth.h"

namespace tapgrove {

/// Attribution that stays on this machine, in `attribution.jsonl`. Every install is organic, and ad revenue is recorded
/// as the event "ad_revenue". Its health decides what the listener hears after the start.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(const std::string& dataFolder, ServiceHealth health = ServiceHealth::Up);

    void SetDebug(bool on) override { debug = on; }
    void Initialize(std::string_view developerKey, std::string_view appId, Listener newListener) override;
    /// This machine has no consent framework whose data could be collected.
    void CollectConsentData(bool /*on*/) override {}
    void Start() override;
    void SendEvent(std::string_view name, const Texts& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const Texts& extra) override;
    void WriteLog(std::string_view label, std::string_view text) override;
    Texts ParseCallback(std::string_view text) const override;

private:
    Journal journal;
    ServiceHealth health;
    Listener listener;
    bool debug = false;
};

} // namespace tapgrove
