#pragma once

#include "game/buildings/farm/farm_income_calculator.h"
#include "game/buildings/farm/farm_manager.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/composite/scene/runners.h"
#include "game/persistence/repositories/r_data_quest.h"

namespace zarv {

/// A site that produces one currency over time into a store, which the player empties. Farm `A` stays under the sand
/// until the player owns an `mq_farmLevel`.
class FarmController : public InteractableBase {
public:
    void Describe(Fields& fields) override;
    void Construct(FarmManager& manager, RDataQuest& quests);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { SaveData(); }
    void OnPause(bool paused) override { paused ? SaveData() : GetData(); }
    void OnFocus(bool focused) override { focused ? GetData() : SaveData(); }
    void OnQuit() override { SaveData(); }

    void Show() override;
    void Hide() override;

    FarmLocalData& GetFarmData() { return localData; }

private:
    bool IsUnlocked() const;
    void ShowBuilt();
    void OnFarmUnlocked();
    Task<> Rise();

    /// Takes the saved record, and pays for the time since it was written.
    void GetData();
    /// Restamps the exit time: time away counts from the last save.
    void SaveData();
    /// Makes up for `mq_farmLevel` items that the farm's level shows to have been earned.
    void RecoverCurrencyAmount();
    void UpdateComponentsAfterLevelSets();
    void UpdateValues();

    void OnCollect();
    void OnUpgrade();
    void OnLevelUp();
    void OnWorldButtonClick();

    FarmLocalData localData;
    Ref<RunnerManual> instantAnimationRunner;
    Ref<RunnerManual> risingAnimationRunner;
    Ref<FarmIncomeCalculator> incomeCalculator;

    Ref<FarmManager> farmManager;
    Ref<RDataQuest> questData;
};

}  // namespace zarv
