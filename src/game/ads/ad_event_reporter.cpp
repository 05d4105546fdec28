/*
 * Completes an ad record and sends it to analytics as JSON. Send works on its own copy of the
 * record, adds the chain's fields when the caller names a set of them, and adds the recent eCPMs
 * for the video formats. It does not add the replacement fields, so a caller that wants them must
 * call AddReplacementFields on the record first.
 */
#include "game/ads/ad_event_reporter.h"

#include <cmath>

#include "game/ads/rewarded_replacement.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

void AdEventReporter::Send(std::string_view name, AdFormat format, Ilrd record, PostBidFields postBid,
                           std::optional<double> floorMultiplier) const {
    if (postBid != PostBidFields::None) AddPostBidFields(record, format, postBid, floorMultiplier);
    if (format != AdFormat::Banner) AddRecentEcpms(record);
    PublisherServices::Analytics().SendAdEvent(name, Ilrd::ConvertToJson(record));
}

void AdEventReporter::AddPostBidFields(Ilrd& record, AdFormat format, PostBidFields fields,
                                       std::optional<double> floorMultiplier) const {
    PostBidAdUnitManager* chain = state.Units(format).Chain();
    PostBidAdUnitState* unit = chain ? chain->GetUnit(record.adUnitId) : nullptr;
    // A unit outside the chain, or one without a post-bid name, gets none of the fields below, the
    // failure counts included.
    if (!unit || unit->PostbidAdUnitName.empty()) return;
    record.adUnitName = unit->PostbidAdUnitName;
    if (unit->DynamicMultiplierEnabled) {
        double multiplier = floorMultiplier.value_or(unit->FloorMultiplier);
        if (fields == PostBidFields::Shown) {
            // A shown ad reports the multiplier it was last loaded with, and falls back to the
            // current one when none above zero was kept.
            multiplier = unit->LastLoadFloorMultiplier > 0 ? unit->LastLoadFloorMultiplier : unit->FloorMultiplier;
        }
        multiplier = PostBidAdUnitManager::NormalizeFloorMultiplier(multiplier);
        if (multiplier > 0) record.floorMultiplier = multiplier;
    }
    if (fields == PostBidFields::WithFloorEcpm && record.floorMultiplier) {
        // The floor comes from the unit before this one: if that one last had an eCPM of 5 and the
        // multiplier is 1.2, the floor is 6. The first unit has no such base and sends no floor.
        if (const PostBidAdUnitState* previous = chain->GetPreviousUnit(unit); previous && previous->LastECPM > 0) {
            record.previousECPM = previous->LastECPM;
            record.floorECPM = previous->LastECPM * *record.floorMultiplier;
        }
    }
    if (fields == PostBidFields::LoadFailure) {
        record.consecutiveFailCycles = unit->ConsecutiveFailCycles + 1;
        record.maxConsecutiveFailCycles = unit->MaxConsecutiveFailCycles;
    }
}

void AdEventReporter::AddReplacementFields(Ilrd& record) const {
    replacement.AddFields(record);
}

void AdEventReporter::AddRecentEcpms(Ilrd& record) const {
    if (const auto& ecpms = state.recentEcpms.Of(AdFormat::Interstitial); !ecpms.empty()) {
        record.recentInterstitialEcpms = ecpms;
    }
    if (const auto& ecpms = state.recentEcpms.Of(AdFormat::Rewarded); !ecpms.empty()) {
        record.recentRewardedEcpms = ecpms;
    }
}

long long AdEventReporter::Latency(AdFormat format) const {
    return std::llround((ads::Now() - state.RequestedAt(format)) * ads::kThousand);
}

}  // namespace zarv
