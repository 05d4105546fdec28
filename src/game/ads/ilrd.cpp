/*
 * Builds the record that goes with an ad event and turns it into JSON. The record starts from the
 * unit, format and cycle; the other makers call that one and then add either what the mediation
 * told of an ad or what went wrong. Describe ties each member to its JSON key, and ConvertToJson
 * gives the text or an empty one.
 */
#include "game/ads/ilrd.h"

#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zarv {

namespace {

constexpr double kThousand = 1000;
constexpr FieldOptions kOmitted{.omitNull = true};

}  // namespace

// The texts here are the keys of the JSON, so renaming one changes what the receiver gets. With
// `kOmitted` an unset member loses its key: a click record has no "displayDurationMs", but still
// has "floorECPM" as null.
void Ilrd::Describe(Fields& fields) {
    fields("revenue", revenue)("eCPM", eCPM)("adUnitName", adUnitName)("floorMultiplier", floorMultiplier)(
        "previousECPM", previousECPM)("floorECPM", floorECPM)("consecutiveFailCycles", consecutiveFailCycles)(
        "maxConsecutiveFailCycles", maxConsecutiveFailCycles)("isRewardedReplacement", isRewardedReplacement, kOmitted)(
        "replacementReason", replacementReason, kOmitted)("displayDurationMs", displayDurationMs, kOmitted)(
        "grantedOnDismiss", grantedOnDismiss, kOmitted)("recentInterstitialEcpms", recentInterstitialEcpms, kOmitted)(
        "recentRewardedEcpms", recentRewardedEcpms, kOmitted)("suppressedCalls", suppressedCalls, kOmitted)(
        "networkName", networkName)("adUnitId", adUnitId)("placement", placement)("networkPlacement", networkPlacement)(
        "creativeId", creativeId)("adFormat", adFormat)("cycleId", cycleId)("isReadyToShow", isReadyToShow)(
        "errorMessage", errorMessage)("adLoadFailInfo", adLoadFailInfo);
}

// Just one of the two prices is filled and the other stays null. A revenue of 0.012 gives eCPM 12
// with `ecpmForm`, and revenue 0.012 without it.
Ilrd Ilrd::CreateIlrd(const AdInfo& info, std::string_view format, int cycleId, bool ecpmForm) {
    Ilrd record = CreateIlrd(info.adUnitId, format, cycleId);
    record.networkName = info.networkName;
    record.placement = info.placement;
    record.networkPlacement = info.networkPlacement;
    record.creativeId = info.creativeId;
    if (ecpmForm) {
        record.eCPM = info.revenue * kThousand;
    } else {
        record.revenue = info.revenue;
    }
    return record;
}

Ilrd Ilrd::CreateIlrd(const std::string& adUnitId, std::string_view format, int cycleId) {
    Ilrd record;
    record.adUnitId = adUnitId;
    record.adFormat = std::string(format);
    record.cycleId = cycleId;
    return record;
}

Ilrd Ilrd::CreateError(const AdError& error, const std::string& adUnitId, std::string_view format, int cycleId) {
    Ilrd record = CreateIlrd(adUnitId, format, cycleId);
    record.errorMessage = error.message;
    record.adLoadFailInfo = error.loadFailInfo;
    return record;
}

// A failed write costs the caller the text but does not throw, as long as the failure is an
// `Error`.
std::string Ilrd::ConvertToJson(const Ilrd& record) {
    try {
        return ToJson(record);
    } catch (const Error& error) {
        Log::Warning("The ad event record cannot be written: {}", error.what());
        return {};
    }
}

}  // namespace zarv
