#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_mediation.h"

namespace zarv {

class Fields;

/// The record that goes with every step of an ad, from its request to its close, as one JSON object. Members that
/// are null are written as null, save those that only some steps have, which are left out.
struct Ilrd {
    std::optional<double> revenue;
    std::optional<double> eCPM;
    std::optional<std::string> adUnitName;
    std::optional<double> floorMultiplier;
    std::optional<double> previousECPM;
    std::optional<double> floorECPM;
    std::optional<int> consecutiveFailCycles;
    std::optional<int> maxConsecutiveFailCycles;
    std::optional<bool> isRewardedReplacement;
    std::optional<std::string> replacementReason;
    std::optional<std::int64_t> displayDurationMs;
    std::optional<bool> grantedOnDismiss;
    std::optional<std::vector<double>> recentInterstitialEcpms;
    std::optional<std::vector<double>> recentRewardedEcpms;
    std::optional<int> suppressedCalls;
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string networkPlacement;
    std::string creativeId;
    std::string adFormat;
    int cycleId = 0;
    bool isReadyToShow = false;
    std::string errorMessage;
    std::string adLoadFailInfo;

    void Describe(Fields& fields);

    /// What the mediation said of the ad, with its price per impression (`ecpmForm`) or per thousand.
    static Ilrd CreateIlrd(const AdInfo& info, std::string_view format, int cycleId, bool ecpmForm);
    static Ilrd CreateIlrd(const std::string& adUnitId, std::string_view format, int cycleId);
    static Ilrd CreateError(const AdError& error, const std::string& adUnitId, std::string_view format, int cycleId);
    /// Empty, with the failure logged, when the record cannot be written.
    static std::string ConvertToJson(const Ilrd& record);
};

}  // namespace zarv
