/*
 * Keeps the level and the experience gained towards the next one. `Construct` has to run first: it
 * loads the thresholds and makes a working copy of the stored progress. `Gain` and `LevelUp`
 * change that copy, write it back through `Store` and only then tell the listeners.
 */
#include "game/economy/experience/experience_manager.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/player_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/configs_container.h"
#include "game/economy/experience/experience_manager_configs.h"
#include "game/framework/extensions/number_extensions.h"

namespace zarv {

namespace {

constexpr int kTopLevel = ExperienceManagerConfigs::kLevelCount - 1;
/// From here on the tutorial considers a beginner to have got going.
constexpr double kSomeExperience = 20;

// Throws for a level outside the table, which is why levels are clamped to `kTopLevel` before they
// get here.
double ThresholdOf(int level) {
    return ConfigsContainer::ExperienceManagerConfigs().experienceValues.at(level);
}

}  // namespace

void ExperienceManager::Construct(RDataExperience& repository) {
    // This has to precede the lookup of the threshold below, which reads the same table.
    ConfigsContainer::ExperienceManagerConfigs().DeserializeJson(RemoteManager::GetRequiredExperienceData());
    *experienceData = repository;
    *progress = *repository.GetLevel();
    progress->level = std::clamp(progress->level, 0, kTopLevel);
    *maxExperience = ThresholdOf(progress->level);
}

void ExperienceManager::Gain(float expValue, bool isPlayer) {
    progress->currentExp += expValue;
    Store();
    if (isPlayer) Feedback::Haptic(HapticPreset::LightImpact);
    EventManager::Player::OnGainExperience.Invoke();
    // This holds for each gain at level 0 once the sum is reached: gains of 15, 10 and 5 raise the
    // event at 25 and again at 30, if the threshold is higher.
    if (progress->level == 0 && progress->currentExp >= kSomeExperience) {
        EventManager::Tutorial::OnPlayerGainedSomeExperience.Invoke();
    }
    if (progress->currentExp >= *maxExperience) LevelUp();
}

std::pair<int, int> ExperienceManager::GetCurrentAndMaxExp() {
    return {Saturate<int>(progress->currentExp), Saturate<int>(*maxExperience)};
}

float ExperienceManager::GetExperiencePercentage() {
    // From 0 to 200, an experience of 50 gives 0.25. Listeners to `OnGainExperience` run before
    // the level rises and may find 250 of 200, which the clamp turns into 1.
    const double share = RExtensionsMath::InverseLerp(progress->minExp, *maxExperience, progress->currentExp);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

// The new record sets the level alone, so experience beyond the threshold is not carried over and
// one gain raises the level at most once. At the top level the count starts again.
void ExperienceManager::LevelUp() {
    *progress = {.level = std::min(progress->level + 1, kTopLevel)};
    RAnalytics::Player::MainProgressionByLevel();
    *maxExperience = ThresholdOf(progress->level);
    Store();
    Feedback::Haptic(HapticPreset::Success);
    Feedback::PlaySFX(SFXType::level_up);
    EventManager::Player::OnLevelIncreased.Invoke();
    RAnalytics::Area::AreaUnlocked(GetShowingLevel());
}

// Hands over a copy, so later changes to `progress` stay out of the stored record until the next
// call.
void ExperienceManager::Store() {
    (*experienceData)->SetLevel(std::make_shared<LevelData>(*progress));
}

}  // namespace zarv
