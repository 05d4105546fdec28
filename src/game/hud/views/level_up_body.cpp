#include "game/hud/views/level_up_body.h"

#include <algorithm>

#include "game/app/events/hud_events.h"
#include "game/app/events/player_events.h"
#include "game/app/startup/r_rate_us.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {
namespace {

constexpr float kScrollLead = 0.05f;
/// The first level-up is when the player is asked for a review.
constexpr int kReviewLevel = 1;

}  // namespace

void LevelUpBody::Describe(Fields& fields) {
    fields("fishLists", fishLists)("fishAreaUIPrefab", fishAreaUIPrefab)("contentTransform", contentTransform);
    fields("scroll", scroll)("celebration", celebration)("plainHeading", plainHeading);
}

void LevelUpBody::Construct() {
    FillList();
    EventManager::Player::OnLevelIncreased.Add(this, [this] { Reload(true); });
    EventManager::Player::OnReloadLevelUpHud.Add(this, [this] { Reload(false); });
}

void LevelUpBody::FillList() {
    for (const Asset<EnemyConfigs>& kind : fishLists->enemyConfigs) {
        if (kind->showLevelUpScreen) GetOrAddFishLevel(kind->enemyLevel).fishLists.push_back(kind.Get());
    }
    std::ranges::stable_sort(fishLevelLists, {}, &FishLevelList::level);
    for (const FishLevelList& group : fishLevelLists) {
        group.fishAreaUI->GetTransform().SetAsLastSibling();
        group.fishAreaUI->Init(group.level, group.fishLists);
    }
}

FishLevelList& LevelUpBody::GetOrAddFishLevel(int level) {
    const auto group = std::ranges::find(fishLevelLists, level, &FishLevelList::level);
    if (group != fishLevelLists.end()) return *group;
    fishLevelLists.push_back({level, fishAreaUIPrefab.Instantiate(contentTransform.Get()).Require<FishAreaUI>(), {}});
    return fishLevelLists.back();
}

void LevelUpBody::Reload(bool celebrating) {
    celebration->SetActive(celebrating);
    plainHeading->SetActive(!celebrating);
    ReloadAllUI();
}

void LevelUpBody::ReloadAllUI() {
    for (const FishLevelList& group : fishLevelLists) group.fishAreaUI->ReloadUI();
    if (!fishLevelLists.empty()) ScrollToPlayerLevel();
}

void LevelUpBody::ScrollToPlayerLevel() {
    const auto first = static_cast<float>(fishLevelLists.front().level);
    const auto last = static_cast<float>(fishLevelLists.back().level);
    const float progress = InverseLerp(first, last, static_cast<float>(ExperienceManager::GetCurrentLevel()));
    Widget::FlushLayout();
    scroll->SetVerticalPosition(1 - progress + kScrollLead);
}

void LevelButton::ButtonClick() {
    viewSystem->ShowLevelUpView();
    EventManager::Player::OnReloadLevelUpHud.Invoke();
}

void HideLevelUpButton::ButtonClick() {
    EventManager::HUD::OnHideLevelUpHud.Invoke();
    if (ExperienceManager::GetCurrentLevel() == kReviewLevel) RRateUs::RequestReview();
}

}  // namespace zarv
