/*
 * Runs one farm from loading to saving: it reads the saved record, pays for the time away, derives
 * capacity and rate from the upgrade tables, and answers the panels' events. `Construct` must come
 * first, because it hands out the shared `localData` that the calculator and the HUD work on. An
 * upgrade or a level-up alters the record, then `UpdateValues` derives and saves the rest, the HUD
 * redraws and the income tick is started again.
 */
#include "game/buildings/farm/farm_controller.h"

#include "engine/core/date_time.h"
#include "game/app/events/base_events.h"
#include "game/app/events/farm_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/buildings/farm/farm_graphic.h"
#include "game/buildings/farm/panels/farm_hud.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/vocabulary/quest_name_library.h"

namespace zarv {

namespace {

constexpr float kSecondsPerMinute = 60;

}  // namespace

void FarmController::Describe(Fields& fields) {
    fields("localData", localData)("incomeCalculator", incomeCalculator);
    fields("instantAnimationRunner", instantAnimationRunner)("risingAnimationRunner", risingAnimationRunner);
}

// The calculator and the HUD get their data before `GetData`, which already uses both.
// `IsUnlocked` comes after it, since it reads the type from the loaded record.
void FarmController::Construct(FarmManager& manager, RDataQuest& quests) {
    farmManager = manager;
    questData = quests;
    incomeCalculator->Initialize(localData);
    localData.configs->ReadLevelUpPrices(RemoteManager::GetFarmLevelUpData());
    localData.hud->Initialise(localData);
    GetData();
    if (IsUnlocked()) {
        ShowBuilt();
        instantAnimationRunner->StartFromContext();
    } else {
        localData.graphic->SetBody(false);
        localData.interaction->Inactivate();
    }
}

void FarmController::OnEnable() {
    localData.OnCollect.Add(this, &FarmController::OnCollect);
    localData.OnUpgrade.Add(this, &FarmController::OnUpgrade);
    localData.OnLevelUp.Add(this, &FarmController::OnLevelUp);
    localData.OnWorldButtonClick.Add(this, &FarmController::OnWorldButtonClick);
    EventManager::Base::OnFarmUnlocked.Add(this, &FarmController::OnFarmUnlocked);
}

void FarmController::OnDisable() {
    localData.OnCollect.RemoveAll(this);
    localData.OnUpgrade.RemoveAll(this);
    localData.OnLevelUp.RemoveAll(this);
    localData.OnWorldButtonClick.RemoveAll(this);
    EventManager::Base::OnFarmUnlocked.RemoveAll(this);
    SaveData();
}

void FarmController::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, /*isSave=*/false);
    localData.hud->space->UpdateCurrencyUI();
}

void FarmController::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, /*isSave=*/false);
    localData.hud->space->SetView(false, /*isSave=*/false);
}

bool FarmController::IsUnlocked() const {
    return localData.details.type != FarmType::A || EconomyManager::HasCurrency(CurrencyType::mq_farmLevel);
}

void FarmController::ShowBuilt() {
    localData.graphic->SetBody(true);
    localData.graphic->SetMark(MarkType::YellowExclamation);
    localData.interaction->Activate();
}

// The event names no farm and reaches every enabled controller, so the type is checked here.
void FarmController::OnFarmUnlocked() {
    if (localData.configs->type == FarmType::A) Run(Rise());
}

// The body appears only once the rising animation has ended. The camera stays active until the
// hint panel is closed.
Task<> FarmController::Rise() {
    co_await risingAnimationRunner->StartRunning();
    ShowBuilt();
    localData.camera->Activate();
    localData.hud->hintSpace->SetView(true, /*isSave=*/false);
}

// Also runs after a pause and on regained focus, so that time away is paid then too. Without a
// manager it does nothing.
void FarmController::GetData() {
    if (!farmManager) return;
    const FarmType type = localData.configs->type;
    if (farmManager->HasDataWithThatName(type)) {
        localData.details = farmManager->GetFarmDetails(type);
        localData.details.level = std::clamp(localData.details.level, 0, localData.configs->MaxLevel());
    } else {
        SaveData();
    }
    if (type == FarmType::A) RecoverCurrencyAmount();
    UpdateComponentsAfterLevelSets();
}

void FarmController::SaveData() {
    localData.details.type = localData.configs->type;
    localData.details.exitTime = DateTime::Now().ToString();
    if (farmManager) farmManager->SetFarmDetails(localData.details.type, localData.details);
}

// A built farm goes with level + 1 items: one for unlocking it and one for each level-up. At level
// 2 with 1 owned, 3 are required and 2 are added; a surplus is left alone. At level 0 the quest's
// state tells whether the farm was built.
void FarmController::RecoverCurrencyAmount() {
    const int level = localData.details.level;
    const std::string firstFarmQuest(EnumName(QuestNameLibrary::GillHunt));
    const bool wasBuilt =
        level >= 1 || questData->GetQuest(firstFarmQuest)->questDetailData->state == QuestState::Completed;
    const int required = wasBuilt ? level + 1 : 0;
    const double owned = EconomyManager::GetCurrencyAmount(CurrencyType::mq_farmLevel);
    if (owned >= required) return;
    EconomyManager::IncreaseCurrency(CurrencyType::mq_farmLevel, required - static_cast<int>(owned),
                                     "FIX : Farm Currency Amount Sets Farm Level");
}

// Income for the time away must be added first: `UpdateValues` ends in `SaveData`, which restamps
// the exit time, and the absence would then count as nothing.
void FarmController::UpdateComponentsAfterLevelSets() {
    incomeCalculator->InitializeIncomeCalculation();
    UpdateValues();
    localData.hud->UpdateCanvas();
    localData.hud->Tick();
}

void FarmController::UpdateValues() {
    FarmDetails& details = localData.details;
    details.maxCapacity = localData.capacityHelper->GetCurrentSettings().value;
    details.maxUpgradeCount = localData.incomeHelper->LastRow() + localData.capacityHelper->LastRow();
    // A table value of 120 gives 2 here. For an hourly table the calculator divides by 60 once
    // more, so 3600 ticks add up to 120, before the stat.
    localData.incomePerSecond = localData.incomeHelper->GetCurrentSettings().value / kSecondsPerMinute;
    localData.isActive = details.level >= 1 || details.upgradeIncomeLevel > 0;
    localData.graphic->ShowLevel(details.level);
    SaveData();
}

void FarmController::OnCollect() {
    const FarmConfigs& configs = *localData.configs;
    const double amount = std::exchange(localData.details.collectedAmount, 0);
    localData.isActive = true;
    // Closing the panel saves the wallet, which must not be written beside a store that still holds the amount.
    SaveData();
    EconomyManager::IncreaseCurrency(configs.currency, amount, configs.Source());
    EventManager::Farm::OnFarmCollect.Invoke(configs.currency, amount);
    localData.hud->Tick();
    // The tick pauses when the store is full, so emptying it has to start the tick again.
    incomeCalculator->StartIncomeCalculation(/*withOffline=*/false);
}

// A larger capacity can give a full store room again, and a first income upgrade can make the farm
// active, so the tick is started here too.
void FarmController::OnUpgrade() {
    UpdateValues();
    localData.hud->UpdateCanvas();
    incomeCalculator->StartIncomeCalculation(/*withOffline=*/false);
    EventManager::Farm::OnFarmUpgrade.Invoke();
}

// Each level has its own tables, so both rows go back to 0 before `OnUpgrade` reads them. For farm
// `A`, the added item is the one `RecoverCurrencyAmount` expects for this level.
void FarmController::OnLevelUp() {
    FarmDetails& details = localData.details;
    ++details.level;
    details.upgradeIncomeLevel = 0;
    details.upgradeCapacityLevel = 0;
    EconomyManager::IncreaseCurrency(CurrencyType::mq_farmLevel, 1, localData.configs->Source());
    OnUpgrade();
}

void FarmController::OnWorldButtonClick() {
    localData.hud->UpdateCanvas();
}

}  // namespace zarv
