/*
 * Turns a JSON segment configuration and a snapshot of player values into the segment list given
 * to the ad mediation. Apply parses the text, runs the categories' conditions against the context
 * through ConditionEvaluator and gathers the matching ids, one segment for a group with a match.
 * The list is built locally and handed over in one call at the end, so an exception on the way
 * leaves the mediation as it was.
 */
#include "game/ads/segment_targeting.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/app/ads/ltv_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/ads/ad_mediation.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr std::int64_t kMillisecondsPerMinute = 60000;

}  // namespace

ConditionEvaluator::Context SegmentTargeting::PlayerContext() {
    const LtvManager& ltv = LtvManager::GetInstance();
    // The keys are the names that conditions refer to, so renaming one here breaks configurations
    // written with the old name. Time goes from milliseconds to minutes: 180000 becomes 3.
    return {{"isBuyer", ltv.IsBuyer()},
            {"level", static_cast<double>(ExperienceManager::GetShowingLevel())},
            {"totalInterstitialCount", static_cast<double>(PublisherCore::InterstitialCount())},
            {"totalRewardedCount", static_cast<double>(PublisherCore::RewardedCount())},
            {"timespend", static_cast<double>(PublisherServices::Times().TotalTimeSpent() / kMillisecondsPerMinute)},
            {"ltv", static_cast<double>(ltv.LifeTimeRevenue())}};
}

void SegmentTargeting::Apply(std::string_view configuration, const ConditionEvaluator::Context& context,
                             AdMediation& mediation) {
    try {
        // With exceptions switched off, malformed text comes back as a discarded value and ends at
        // the check below, not in the catch.
        const nlohmann::json groups = nlohmann::json::parse(configuration, nullptr, false);
        if (groups.is_discarded() || !groups.is_array() || groups.empty()) {
            Log::Info("[MEDIATION] Invalid segment configuration");
            return;
        }
        std::vector<MediationSegment> segments;
        for (const nlohmann::json& group : groups) {
            const nlohmann::json& categories = group.value("categories", nlohmann::json::array());
            if (!categories.is_array() || categories.empty()) continue;
            const std::string groupName = group.value("name", "");
            // A missing segment_id throws, and the catch then drops the whole run, including
            // segments already built from earlier groups.
            MediationSegment segment{.id = group.at("segment_id").get<int>()};
            for (const nlohmann::json& category : categories) {
                const std::string condition = category.value("condition", "");
                if (Trim(condition).empty()) continue;
                if (!ConditionEvaluator::Evaluate(condition, context)) continue;
                // Read after the condition has held, so a missing category_id matters only for a
                // category that matches. With ids 3, 5 and 7, of which 3 and 7 match, values ends
                // as {3, 7}.
                const int id = category.at("category_id").get<int>();
                segment.values.push_back(id);
                Log::Info("[MEDIATION] User matched category '{}' (ID: {}) in segment '{}'", category.value("name", ""),
                          id, groupName);
            }
            if (segment.values.empty()) continue;
            Log::Info("[MEDIATION] Added segment '{}' (ID: {}) with categories: {}", groupName, segment.id,
                      fmt::join(segment.values, ", "));
            segments.push_back(std::move(segment));
        }
        if (segments.empty()) {
            Log::Info("[MEDIATION] No matching categories found for user in any segment group");
            return;
        }
        mediation.SetSegmentCollection(std::move(segments));
        Log::Info("[MEDIATION] Successfully set segment collection");
    } catch (const std::exception& error) {
        Log::Error("[MEDIATION] Error in segment targeting: {}", error.what());
    }
}

}  // namespace zarv
