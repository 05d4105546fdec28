/*
 * Draws the core's level, item progress and level-up controls, holding no state besides its
 * references. Each redraw asks the core again, so one may run at any time once those references
 * are set. A level-up redraws everything, while an upgraded item redraws only the progress part.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/panel/upgrade_core_roles.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Shows a panel's level and how near the next one is, and brings out the level-up controls once it is due.
template <class TUpgradeType>
class UpgradeLevelUpUI : public RBehaviour {
public:
    /// The level's icons and caption have been redrawn.
    Event<> OnRefresh;

    void Describe(Fields& fields) override {
        fields("upgradeCore", upgradeCore)("currentLevelIcon", currentLevelIcon)("nextLevelIcon", nextLevelIcon);
        fields("nextLevelArrowObj", nextLevelArrowObj)("progressImage", progressImage)("progressText", progressText);
        fields("upgradeButtonText", upgradeButtonText)("levelUpContainer", levelUpContainer);
    }

    void OnCreate() override {
        upgradeCore->OnLevelUp.Add(this, &UpgradeLevelUpUI::RefreshUI);
        upgradeCore->OnItemUpgraded.Add(this, &UpgradeLevelUpUI::RefreshProgress);
    }
    void OnEnable() override { RefreshUI(); }
    void OnStart() override { RefreshUI(); }

    // OnRefresh is raised from the first of these calls, so its listeners run before the progress
    // bar and the level-up container have been brought up to date.
    void RefreshUI() {
        RefreshInformations();
        RefreshProgress();
    }

private:
    void RefreshInformations() {
        const int level = upgradeCore->Level();
        const bool isMaxed = upgradeCore->IsPanelLevelMaxed();
        currentLevelIcon->SetSprite(upgradeCore->GetLevelUpIcon(level));
        // At the last level the sprite is left empty, so the core is not asked for the icon of a
        // level beyond it.
        nextLevelIcon->SetSprite(isMaxed ? Sprite() : upgradeCore->GetLevelUpIcon(level + 1));
        nextLevelIcon->GetObject().SetActive(!isMaxed);
        nextLevelArrowObj->SetActive(!isMaxed);
        upgradeButtonText->SetText(isMaxed ? "MAX" : "LEVEL UP");
        OnRefresh.Invoke();
    }

    void RefreshProgress() {
        const int bought = upgradeCore->SumOfCurrentLevels();
        const int toBuy = upgradeCore->SumOfMaxLevels();
        progressImage->SetFillAmount(upgradeCore->Progress());
        progressText->SetText(fmt::format("{}/{}", bought, toBuy));
        // With 11 of 12 levels bought the controls stay hidden, and at 12 of 12 they appear. A
        // maxed panel keeps them hidden even with everything bought, as there is no level to move
        // to.
        levelUpContainer->SetActive(bought >= toBuy && !upgradeCore->IsPanelLevelMaxed());
    }

    Ref<IUpgradeCoreLevelUp<TUpgradeType>> upgradeCore;
    Ref<Image> currentLevelIcon;
    Ref<Image> nextLevelIcon;
    Ref<Object> nextLevelArrowObj;
    Ref<Image> progressImage;
    Ref<Text> progressText;
    Ref<Text> upgradeButtonText;
    Ref<Object> levelUpContainer;
};

}  // namespace zarv
