/*
 * Groups the creatures by the level that unlocks them, builds one row for each group, and scrolls
 * to the row that fits the player. `FillList` runs once from `Construct`; after that, two player
 * events repaint the same rows, with the celebrating heading for a level gained and the plain one
 * otherwise. The rows stay sorted by level, which the scrolling relies on. The two buttons open
 * and close the screen.
 */
#include "game/hud/views/level_up_body.h"

#include <algorithm>

#include "game/app/events/hud_events.h"
#include "game/app/events/player_events.h"
#include "game/app/startup/r_rate_us.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {
namespace {

/// The first level-up is when the player is asked for a review.
constexpr int kReviewLevel = 1;

}  // namespace

void LevelUpBody::Describe(Fields& fields) {
    fields("fishLists", fishLists)("fishAreaUIPrefab", fishAreaUIPrefab)("contentTransform", contentTransform);
    fields("scroll", scroll)("celebration", celebration)("plainHeading", plainHeading);
}

void LevelUpBody::Construct() {
    // Comes before the subscriptions, so that a reload finds the rows in place.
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
        // The sort reorders only the vector. Moving each row to the end in turn gives the scene
        // the same order: rows created for levels 4, 0, 2 end up as 0, 2, 4.
        group.fishAreaUI->GetTransform().SetAsLastSibling();
        group.fishAreaUI->Init(group.level, group.fishLists);
    }
}

// The reference points into the vector and holds only until the next group is added, so use it at
// once, as `FillList` does.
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
    // `ScrollToPlayerLevel` takes the first group without a check, so an empty list must not get
    // there.
    if (!fishLevelLists.empty()) ScrollToPlayerLevel();
}

void LevelUpBody::ScrollToPlayerLevel() {
    // The row of the highest level reached so far opens at the top of the list, whole, where the first row stands
    // when the list is at its top, so that no row is cut across.
    const int level = ExperienceManager::GetCurrentLevel();
    // Starting from the first row covers a player below every group. Since the groups ascend, the
    // last match is the highest one reached: with groups 0, 2, 4 and level 3, it is group 2.
    const FishLevelList* reached = &fishLevelLists.front();
    for (const FishLevelList& group : fishLevelLists) {
        if (group.level <= level) reached = &group;
    }
    // The corners read below must reflect the current layout, so pending changes are applied
    // first.
    Widget::FlushLayout();
    const auto top = [](const Transform& node) { return RectTransform::Of(node).WorldCorners()[1].y; };
    const float content = scroll->GetContent().WorldCorners()[1].y - scroll->GetContent().WorldCorners()[0].y;
    const float viewport = scroll->Viewport().WorldCorners()[1].y - scroll->Viewport().WorldCorners()[0].y;
    const float travel = content - viewport;
    // When the content fits the viewport there is nothing to scroll, and the division below would
    // be by zero or a negative number. Position 1 is the top.
    if (travel <= 0) {
        scroll->SetVerticalPosition(1);
        return;
    }
    const float down =
        top(fishLevelLists.front().fishAreaUI->GetTransform()) - top(reached->fishAreaUI->GetTransform());
    // With a travel of 2000, a row 500 below the first gives 1 - 0.25 = 0.75. A row 2500 below
    // would give -0.25, which the clamp turns into 0, the bottom of the list.
    scroll->SetVerticalPosition(std::clamp(1 - down / travel, 0.f, 1.f));
}

void LevelButton::ButtonClick() {
    viewSystem->ShowLevelUpView();
    // Leads to `Reload(false)`, so a screen opened by hand shows the plain heading.
    EventManager::Player::OnReloadLevelUpHud.Invoke();
}

void HideLevelUpButton::ButtonClick() {
    EventManager::HUD::OnHideLevelUpHud.Invoke();
    // Levels count from 0, so this is the level whose row is headed "LEVEL 2".
    if (ExperienceManager::GetCurrentLevel() == kReviewLevel) RRateUs::RequestReview();
}

}  // namespace zarv
