#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/farm/farm_local_data.h"

namespace zarv {

/// Shows how far the farm is from its next level, and sells that level once every upgrade is bought.
class FarmUILevel : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void Initialise(FarmLocalData& data);
    void UpdateUI();

private:
    /// Nothing while upgrades remain, at the last level, and for a level that has no price.
    std::optional<CurrencyAmount> OfferedPrice() const;
    void ShowLevelUpButton();
    void OnLevelUpClick();

    Ref<Object> farmLevelsGo;
    Ref<Object> farmLevelsMaxGo;
    Ref<Image> imageLevelBefore;
    Ref<Image> imageLevelAfter;
    Ref<Image> progressFill;
    Ref<Text> progressText;
    Ref<Image> levelUpCurrencyIcon;
    Ref<Text> levelUpCurrencyAmount;
    Ref<Button> levelUpButton;
    /// Optional. On the first farm it stands in for the button, and tells how to earn it.
    Ref<Object> hasUpgradeInfoObject;

    FarmLocalData* _localData = nullptr;
};

}  // namespace zarv
