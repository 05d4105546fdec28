/*
 * Builds a row of creature icons for one level and repaints it as the player's level changes.
 * `FishAreaUI::Init` creates the icons, and `ReloadUI` afterwards only switches their grey, lock,
 * shine and the row's new mark.
 */
#include "game/hud/views/fish_area_ui.h"

#include "game/economy/experience/experience_manager.h"
#include "game/enemies/core/enemy_configs.h"

namespace zarv {
namespace {

constexpr Vec3 kIconTilt{0, 0, -30};
/// The last group of the Coral Sea also feeds the level after it.
constexpr int kTwoLevelGroup = 6;

}  // namespace

void FishUI::SetFishUI(const Sprite& sprite, bool unlocked) {
    image->SetSprite(sprite);
    image->GetTransform().SetLocalEulerAngles(kIconTilt);
    ToggleFish(unlocked);
    // A fresh icon does not shine; `ReloadUI` decides that from the player's level.
    ToggleShiny(false);
}

void FishUI::ToggleFish(bool unlocked) {
    image->SetGrey(!unlocked);
    lockMark->SetActive(!unlocked);
}

void FishUI::ToggleShiny(bool shining) {
    uiShiny->SetEnabled(shining);
}

void FishAreaUI::Describe(Fields& fields) {
    fields("fishUiPrefab", fishUiPrefab)("contentTransform", contentTransform);
    fields("levelText", levelText)("newMark", newMark);
}

void FishAreaUI::Init(int groupLevel, const std::vector<const EnemyConfigs*>& creatures) {
    level = groupLevel;
    // Levels count from 0 but are shown from 1: group 0 reads "LEVEL 1", and group 6 reads "LEVEL
    // 7 - 8".
    levelText->SetText(fmt::format("LEVEL {}{}", level + 1, level == kTwoLevelGroup ? " - 8" : ""));

    // Lets `Init` run again on the same row without leaving the earlier icons beside the new ones.
    for (const Ref<FishUI>& icon : std::exchange(fishUIList, {})) Destroy(icon->GetObject());
    for (const EnemyConfigs* creature : creatures) {
        FishUI& icon = fishUiPrefab.Instantiate(contentTransform.Get()).Require<FishUI>();
        icon.SetFishUI(creature->enemySprite, ExperienceManager::GetCurrentLevel() >= level);
        fishUIList.emplace_back(icon);
    }
}

// Reached and equal are separate tests. At player level 3, group 2 is coloured without a shine,
// group 3 is coloured, shining and marked new, and group 4 is grey and locked.
void FishAreaUI::ReloadUI() {
    const int playerLevel = ExperienceManager::GetCurrentLevel();
    newMark->SetActive(playerLevel == level);
    for (const Ref<FishUI>& icon : fishUIList) {
        icon->ToggleFish(playerLevel >= level);
        icon->ToggleShiny(playerLevel == level);
    }
}

}  // namespace zarv
