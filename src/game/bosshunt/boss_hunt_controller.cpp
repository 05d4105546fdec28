/*
 * Runs one hunt building: it loads the saved record, keeps the spawner on the boss that the hunt
 * count selects, and redraws the screens as currencies change. The parts share one
 * BossHuntLocalData, whose record must be loaded before the rest is used. A purchase changes the
 * record on the screen side, and its event comes back here to be saved and announced. A completed
 * hunt raises the count, resets the upgrades and sets the display up anew.
 */
#include "game/bosshunt/boss_hunt_controller.h"

#include "game/app/events/boss_hunt_events.h"
#include "game/app/events/economy_events.h"
#include "game/bosshunt/boss_hunt_screens.h"

namespace zarv {

namespace {

constexpr int kOneBoss = 1;

}  // namespace

void BossHuntLocalData::Describe(Fields& fields) {
    fields("configs", configs)("hud", hud)("graphic", graphic)("interaction", interaction)("dataHandler", dataHandler);
}

void BossHuntLocalData::Initialise() {
    if (dataHandler) dataHandler->Initialise(*this);
    if (hud) hud->Initialise(*this);
    if (graphic) graphic->Initialise(*this);
    if (interaction) interaction->Initialise(*this);
}

int BossHuntLocalData::GetUpgradeLevel(BossHuntUpgradeTypes type) const {
    if (!data) return 0;
    const auto found = std::ranges::find(data->upgrades, type, &BossHuntUpgradeData::type);
    if (found == data->upgrades.end()) return 0;
    // A save from another table may hold a level that this one lacks.
    const int maxLevel = BossHuntExtensions::MaxLevel(configs->upgrades, type);
    // With a table that ends at 5, a saved 7 reads as 5. The inner max keeps the upper bound from
    // dropping below 0, since clamp needs its bounds in order.
    return std::clamp(found->level, 0, std::max(maxLevel, 0));
}

bool BossHuntLocalData::HasPurchasable() const {
    const BossHuntCanvasSpace* space = hud && hud->space ? hud->space.Get() : nullptr;
    const BossHuntUIUpgradeLayout* layout = space ? space->UpgradeLayout() : nullptr;
    if (!layout || !layout->IsPurchaseAvailable()) return false;
    const auto isMaxed = [this](BossHuntUpgradeTypes type) {
        return BossHuntExtensions::DidMaxLevelled(configs->upgrades, type, GetUpgradeLevel(type));
    };
    // One of the two kinds at its last level still leaves something to buy; both together do not.
    return !(isMaxed(BossHuntUpgradeTypes::Caught) && isMaxed(BossHuntUpgradeTypes::Damage));
}

void BossHuntDataHandler::Initialise(BossHuntLocalData& data) {
    _localData = &data;
    data.data = BossHuntManager::GetData(data.configs->bossHuntType);
    // A record that already has upgrades keeps its levels. An empty one gets an entry at level 0
    // for each configured upgrade, because a purchase updates an existing entry and does not add
    // one.
    if (!data.data->upgrades.empty()) return;
    for (const BossHuntUpgrade& upgrade : data.configs->upgrades) data.data->upgrades.push_back({upgrade.type, 0, 0});
}

void BossHuntDataHandler::SaveData() {
    BossHuntManager::SetData(_localData->configs->bossHuntType, _localData->data);
}

void BossHuntDataHandler::ResetData() {
    if (_localData->data->upgrades.empty()) return;
    for (BossHuntUpgradeData& upgrade : _localData->data->upgrades) {
        upgrade.level = 0;
        upgrade.value = 0;
    }
    SaveData();
}

void BossHuntSpawner::ChangeType(EnemyType type) {
    spawner->SetSpawnerType(type, kOneBoss, true, 0);
}

void BossHuntSpawner::ShowHint() {
    if (questArea) questArea->HintCamera();
}

void BossHuntController::Construct() {
    localData.Initialise();
    // Reads the hunt count, so it has to follow Initialise, which loads the record.
    spawner->ChangeType(BossHuntExtensions::GetEnemyTypeByCount(localData.data->huntCount));
    InitialiseDisplay();
    localData.Events.OnUpgradePurchased.Add(this, [this] { OnUpgradePurchased(); });
    // Whether a price can be paid depends on the wallet, so a gain or a loss of any currency
    // redraws the canvas.
    EventManager::Economy::OnCurrencyIncreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
    EventManager::Economy::OnCurrencyDecreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
    EventManager::BossHunt::OnShowBossHunt.Add(this, [this](BossHuntTypes type) { OnShowBossHunt(type); });
    EventManager::BossHunt::OnHuntCompleted.Add(this, [this](BossHuntTypes type) { OnHuntCompleted(type); });
}

void BossHuntController::OnDestroy() {
    if (localData.hud) localData.hud->Dispose();
}

void BossHuntController::InitialiseDisplay() {
    if (localData.interaction) localData.interaction->Activate();
    if (localData.hud) localData.hud->InitialiseCanvas();
    // The mark stays until Show clears it, and comes back when a completed hunt runs this method
    // again.
    if (localData.graphic) localData.graphic->SetMark(MarkType::YellowExclamation);
}

void BossHuntController::Show() {
    InteractableBase::Show();
    if (localData.hud && localData.hud->world) localData.hud->world->SetView(true, false);
    if (localData.graphic) localData.graphic->SetMark(MarkType::Null);
    UpdateCanvas();
}

void BossHuntController::Hide() {
    InteractableBase::Hide();
    if (!localData.hud) return;
    if (localData.hud->world) localData.hud->world->SetView(false, false);
    if (localData.hud->space) localData.hud->space->SetView(false, false);
}

void BossHuntController::UpdateCanvas() {
    if (localData.hud) localData.hud->UpdateCanvas();
}

void BossHuntController::OnUpgradePurchased() {
    // The buying row has already changed the record; it is saved before listeners hear that the
    // boss's stats have changed.
    if (localData.dataHandler) localData.dataHandler->SaveData();
    EventManager::BossHunt::OnBossStatsChanged.Invoke(localData.configs->bossHuntType);
}

void BossHuntController::OnShowBossHunt(BossHuntTypes type) {
    // The event carries the type of hunt, and a building answers only for its own.
    if (type == localData.configs->bossHuntType) spawner->ShowHint();
}

void BossHuntController::OnHuntCompleted(BossHuntTypes type) {
    if (type != localData.configs->bossHuntType) return;
    // Raised before ResetData, whose save then includes the new count when there are upgrades to
    // reset, and before the spawner is given the boss for that count.
    ++localData.data->huntCount;
    if (localData.dataHandler) localData.dataHandler->ResetData();
    spawner->ChangeType(BossHuntExtensions::GetEnemyTypeByCount(localData.data->huntCount));
    InitialiseDisplay();
}

}  // namespace zarv
