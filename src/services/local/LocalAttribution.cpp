/*
 * Records attribution events and ad revenue in a journal and plays the service's answer to a
 * start. `Initialize` stores the listener that `Start` later picks a callback from, so it has to
 * come first; without a callback `Start` reports nothing.
 */
#include "services/local/LocalAttribution.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Workers.h"
#include "services/local/FlatJson.h"

namespace tapgrove {

LocalAttribution::LocalAttribution(const std::string& dataFolder, ServiceHealth health)
    : journal(Files::Join(dataFolder, "attribution.jsonl")), health(health)
{}

void LocalAttribution::Initialize(std::string_view /*developerKey*/, std::string_view appId, Listener newListener)
{
    listener = std::move(newListener);
    WriteLog("initialized for the app", appId);
}

void LocalAttribution::Start()
{
    const bool up = health == ServiceHealth::Up;
    // A copy, so the worker does not depend on the `listener` member.
    const auto tell = up ? listener.onConversionDataSuccess : listener.onConversionDataFail;
    // The success text is JSON that `ParseCallback` turns into the one pair "status", "Organic";
    // the failure text is plain words.
    if (tell && health != ServiceHealth::Silent)
        Workers::Run([tell, up] { tell(up ? R"({"status":"Organic"})" : "The service is down"); });
}

void LocalAttribution::SendEvent(std::string_view name, const Texts& values)
{
    journal.AddEvent(name, {values.begin(), values.end()});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const Texts& extra)
{
    AnalyticsService::Parameters parameters{{"monetization_network", revenue.monetizationNetwork},
                                            {"mediation_network", revenue.mediationNetwork},
                                            {"currency", revenue.currency},
                                            {"revenue", revenue.revenue}};
    // The extras come last, and the journal keeps the last value of a name, so an extra called
    // "currency" would replace the one above.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    journal.AddEvent("ad_revenue", parameters);
}

void LocalAttribution::WriteLog(std::string_view label, std::string_view text)
{
    if (debug)
        Log::Info("Attribution: {} {}", label, text);
}

AttributionService::Texts LocalAttribution::ParseCallback(std::string_view text) const
{
    const auto values = ParseFlatJson(text);
    // Pairs come out in key order, since they are copied from a sorted map.
    return values ? Texts(values->begin(), values->end()) : Texts();
}

} // namespace tapgrove
