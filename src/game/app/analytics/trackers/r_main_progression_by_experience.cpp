/*
 * Reports experience in steps whose sizes come from a remote comma-separated list. Each gain is
 * measured against the experience at the last report; that mark and the multiplier are kept in the
 * preferences, so a restart goes on from them. A level increase sets the multiplier back to 1 and
 * leaves the mark.
 */
#include "game/app/analytics/trackers/r_main_progression_by_experience.h"

#include <algorithm>

#include "engine/core/engine_prefs.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/player_events.h"
#include "game/app/remote/remote_manager.h"

namespace zarv {

namespace {

constexpr std::string_view kLastExperienceKey = "RMainExperienceLastExp";
constexpr std::string_view kMultiplierKey = "RMainExperienceMultiplier";

}  // namespace

void RMainProgressionByExperience::Construct(RDataExperience& dataExperience) {
    experience = dataExperience;
    for (const std::string& piece : Split(RemoteManager::GetMainProgressionByExp(), ',')) {
        if (const std::optional<float> step = ParseFloat(piece)) experienceList.push_back(*step);
    }
    lastExperience = EnginePrefs::GetFloat(kLastExperienceKey, static_cast<float>(experience->GetLevel()->currentExp));
    multiplier = EnginePrefs::GetInt(kMultiplierKey, 1);
    EventManager::Player::OnLevelIncreased.Add(this, [this] { SetMultiplier(1); });
    EventManager::Player::OnGainExperience.Add(this, &RMainProgressionByExperience::OnGainExperience);
}

void RMainProgressionByExperience::OnGainExperience() {
    // With an empty list the clamp below would have an upper bound of -1.
    if (experienceList.empty()) return;
    const LevelData progress = *experience->GetLevel();
    // Levels past the end use the last step: with three entries, level 7 reads index 2.
    const float step = experienceList[std::clamp(progress.level, 0, static_cast<int>(experienceList.size()) - 1)];
    if (progress.currentExp - lastExperience < step) return;

    // The mark moves to the current experience, not by one step: with a step of 100, going from
    // 250 to 470 gives one report.
    lastExperience = static_cast<float>(progress.currentExp);
    EnginePrefs::SetFloat(kLastExperienceKey, lastExperience);
    RAnalytics::Player::MainProgressionByEXP(Saturate<int>(multiplier * std::trunc(double{step})));
    SetMultiplier(multiplier + 1);
}

void RMainProgressionByExperience::SetMultiplier(int value) {
    multiplier = value;
    EnginePrefs::SetInt(kMultiplierKey, multiplier);
}

}  // namespace zarv
