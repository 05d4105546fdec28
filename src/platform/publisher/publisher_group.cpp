/*
 * Turns each step of an ad's life into one analytics line whose name begins with "group_ad_".
 * Every method builds its parameters in place, those that are given an impression id pass them
 * through WithImpression, and Send hands the result to whichever service
 * PublisherServices::Analytics() gives at that moment. No state is kept between calls, so nothing
 * here matches a click to its load: the caller has to pass the same ids again. The methods are
 * virtual, and a subclass given to PublisherServices::Install replaces these lines with its own.
 */
#include "platform/publisher/publisher_group.h"

#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

// On this machine the group's reports are analytics lines of their own.
void Send(std::string_view name, EventParams params) {
    // The service is looked up on each call and not held, so one installed later receives the
    // events that follow. These events belong to no level, hence kNoLevel.
    PublisherServices::Analytics().SendEvent(name, AnalyticsService::kNoLevel, params);
}

// Takes the parameters by value, so the caller's braced list becomes a copy that can be added to
// and returned. Without an id the key is left out altogether, not sent as null or as empty text: a
// banner's click carries just creative_id and latency_ms.
EventParams WithImpression(const std::optional<std::string>& impressionId, EventParams params) {
    if (impressionId) params.Set("impression_id", *impressionId);
    return params;
}

}  // namespace

void PublisherGroupAnalytics::LogAdLoadEvent(const std::string& adUnitId) {
    Send("group_ad_load", {{"ad_unit_id", adUnitId}});
}

void PublisherGroupAnalytics::LogAdLoadedEvent(const std::optional<std::string>& impressionId,
                                               const std::string& creativeId, long long latency) {
    // The latency is passed on as a double, which holds whole milliseconds exactly up to 2^53.
    Send("group_ad_loaded",
         WithImpression(impressionId, {{"creative_id", creativeId}, {"latency_ms", static_cast<double>(latency)}}));
}

void PublisherGroupAnalytics::LogAdLoadedDetailsEvent(const std::string& adUnitId,
                                                      const std::optional<std::string>& impressionId,
                                                      const std::string& networkName, TQAdFormat format,
                                                      double revenue) {
    // The format goes out as its enumerator's name, such as "Banner", so renaming an enumerator
    // changes the reported value.
    Send("group_ad_loaded_details", WithImpression(impressionId, {{"ad_unit_id", adUnitId},
                                                                  {"network", networkName},
                                                                  {"format", std::string(EnumName(format))},
                                                                  {"revenue", revenue}}));
}

void PublisherGroupAnalytics::LogAdLoadFailedEvent(const std::optional<std::string>& impressionId, long long latency,
                                                   const std::string& errorCode, const std::string& message) {
    // A failed load has no creative to name, so the line carries the error code and message in
    // place of a creative id.
    Send("group_ad_load_failed", WithImpression(impressionId, {{"latency_ms", static_cast<double>(latency)},
                                                               {"error_code", errorCode},
                                                               {"message", message}}));
}

void PublisherGroupAnalytics::LogAdClickEvent(const std::optional<std::string>& impressionId,
                                              const std::string& creativeId, long long latency) {
    Send("group_ad_click",
         WithImpression(impressionId, {{"creative_id", creativeId}, {"latency_ms", static_cast<double>(latency)}}));
}

void PublisherGroupAnalytics::LogAdFailedEvent(const std::optional<std::string>& impressionId,
                                               const std::string& creativeId, long long latency,
                                               const std::string& errorCode, const std::string& message) {
    Send("group_ad_failed", WithImpression(impressionId, {{"creative_id", creativeId},
                                                          {"latency_ms", static_cast<double>(latency)},
                                                          {"error_code", errorCode},
                                                          {"message", message}}));
}

void PublisherGroupAnalytics::LogAdImpressionEvent(const std::string& adUnitId,
                                                   const std::optional<std::string>& impressionId, TQAdFormat format,
                                                   const std::string& networkName, const std::string& networkPlacement,
                                                   double revenue, const std::string& revenuePrecision) {
    Send("group_ad_impression", WithImpression(impressionId, {{"ad_unit_id", adUnitId},
                                                              {"format", std::string(EnumName(format))},
                                                              {"network", networkName},
                                                              {"network_placement", networkPlacement},
                                                              {"revenue", revenue},
                                                              {"precision", revenuePrecision}}));
}

}  // namespace zarv
