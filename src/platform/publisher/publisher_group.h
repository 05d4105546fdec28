#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"

namespace zarv {

/// The kinds of ad as the publisher's group counts them.
ZARV_ENUM(TQAdFormat, Unknown, Banner, Interstitial, Rewarded);

/// The publisher's group hears each step of every ad, beside the wrapper's own records. An impression id is the
/// placement record's ad uuid, and is absent for a banner. Latencies are in milliseconds.
class PublisherGroupAnalytics {
public:
    virtual ~PublisherGroupAnalytics() = default;

    virtual void LogAdLoadEvent(const std::string& adUnitId);
    virtual void LogAdLoadedEvent(const std::optional<std::string>& impressionId, const std::string& creativeId,
                                  long long latency);
    virtual void LogAdLoadedDetailsEvent(const std::string& adUnitId, const std::optional<std::string>& impressionId,
                                         const std::string& networkName, TQAdFormat format, double revenue);
    virtual void LogAdLoadFailedEvent(const std::optional<std::string>& impressionId, long long latency,
                                      const std::string& errorCode, const std::string& message);
    virtual void LogAdClickEvent(const std::optional<std::string>& impressionId, const std::string& creativeId,
                                 long long latency);
    virtual void LogAdFailedEvent(const std::optional<std::string>& impressionId, const std::string& creativeId,
                                  long long latency, const std::string& errorCode, const std::string& message);
    /// US dollars; the precision is the network's word for how sure the revenue is.
    virtual void LogAdImpressionEvent(const std::string& adUnitId, const std::optional<std::string>& impressionId,
                                      TQAdFormat format, const std::string& networkName,
                                      const std::string& networkPlacement, double revenue,
                                      const std::string& revenuePrecision);
};

}  // namespace zarv
