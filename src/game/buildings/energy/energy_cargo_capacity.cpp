/*
 * Keeps a store of energy that cargo uses up: transfers fill a cell, and a full cell costs one
 * energy and starts again empty. The cell's size is the cargo stat times a coefficient chosen by
 * the player's level. Construct starts Initialize, which reads the remote settings, loads the
 * record, and then waits for the level requirement and a usable cell before it sets onRunning.
 * Energy comes in through gain events and through time spent away, which is worked out when the
 * record is loaded. Gains, spending and transfers end in SaveRData.
 */
#include "game/buildings/energy/energy_cargo_capacity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/date_time.h"
#include "game/app/events/player_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

namespace {

// Used as the cell's size when the stat is missing, and as the room left when there is no cell
// yet.
constexpr int kCellWithoutStat = 100;

// Returns null if the list has no such stat, and UpdateMaxCapacity then falls back on a fixed
// size.
const IStatItem* CargoCapacityStat() {
    for (const StatItem* stat : StatManager::GetStats()) {
        if (stat->Details().name == StatName::CargoCapacity) return stat;
    }
    return nullptr;
}

}  // namespace

// Both events refer to this object until Dispose removes it, so the owner has to call Dispose
// before letting the cell go.
EnergyCellCargoCapacity::EnergyCellCargoCapacity() {
    EventManager::Upgrade::OnStatUpdated.Add(this, &EnergyCellCargoCapacity::HandleStatUpdate);
    EventManager::Player::OnLevelIncreased.Add(this, &EnergyCellCargoCapacity::SetMultiplierCoefficient);
}

void EnergyCellCargoCapacity::SetMultiplierCoefficient() {
    // A remote list that is empty multiplies by 1.
    float coefficient = 1;
    if (!multiplierCoefficients.empty()) {
        const int last = static_cast<int>(multiplierCoefficients.size()) - 1;
        // Levels past the end of the list use its last entry: with three coefficients, level 2 and
        // all higher ones take the third.
        coefficient = multiplierCoefficients[std::min(last, ExperienceManager::GetCurrentLevel())];
    }
    // A coefficient below 1 counts as 1, so it can enlarge the cell but not shrink it.
    _multiplierCoefficient = std::max(coefficient, 1.0F);
    UpdateMaxCapacity();
}

void EnergyCellCargoCapacity::UpdateMaxCapacity() {
    if (const IStatItem* stat = CargoCapacityStat()) {
        // The fraction is cut off: a stat of 150 with a coefficient of 1.25 gives 187.
        maxCapacityAmount = static_cast<int>(stat->Value() * _multiplierCoefficient);
    } else {
        currentAmount = 0;
        maxCapacityAmount = kCellWithoutStat;
    }
    UpdateProgress();
}

void EnergyCellCargoCapacity::UpdateProgress() {
    // A cell without a size counts as full, which also avoids dividing by zero. The cap at 1
    // covers a load larger than the cell, as after the size has dropped.
    progress = maxCapacityAmount > 0
                   ? std::min(static_cast<float>(currentAmount) / static_cast<float>(maxCapacityAmount), 1.0F)
                   : 1.0F;
    isFull = progress >= 1;
    OnProgressUpdated.Invoke();
}

void EnergyCellCargoCapacity::AddAmount(int amount) {
    // What does not fit is dropped and not carried over: 25 added to 90 in a cell of 100 gives
    // 100. One transfer therefore fills the cell once at most.
    currentAmount = std::min(currentAmount + amount, maxCapacityAmount);
    UpdateProgress();
}

void EnergyCellCargoCapacity::Clear() {
    currentAmount = 0;
    UpdateProgress();
}

void EnergyCellCargoCapacity::Dispose() {
    EventManager::Upgrade::OnStatUpdated.RemoveAll(this);
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
}

void EnergyCellCargoCapacity::HandleStatUpdate(StatName stat) {
    if (stat == StatName::CargoCapacity) UpdateMaxCapacity();
}

void EnergyCargoCapacity::Construct(RDataEnergyCargoCapacity& data) {
    _rData = data;
    Run(Initialize());
}

Task<> EnergyCargoCapacity::Initialize() {
    InitializeContainer();
    // Must exist before GetRemote, which writes the coefficients into it.
    cell = std::make_unique<EnergyCellCargoCapacity>();
    GetRemote();
    // When switched off, the store stops before it loads or subscribes to anything.
    // HandleApplicationState tests the same flag.
    if (!isItActiveInRemote) co_return;
    LoadRData();
    Subscribe();
    // Checked once directly, because a player who already meets the requirement should not have to
    // wait for another level or experience event.
    RequirementCheck();
    const CancellationToken token = initializeCts.Token();
    // Dispose cancels the token, so the wait does not outlast the store if the level is never
    // reached.
    co_await Until([this] { return isPassedLevelRequirement; }, token);

    cell->SetMultiplierCoefficient();
    // Without this wait, a cell that has no size yet would count as full below and cost one
    // energy.
    co_await Until([this] { return cell->MaxCapacityAmount() > 0; }, token);
    cell->UpdateMaxCapacity();
    if (cell->IsFull()) {
        // A saved load that no longer fits a smaller cell.
        Consume(1);
        cell->Clear();
        SaveRData();
    }
    RAnalytics::Energy::EnergySystemStarted(currentEnergyAmount);
    onRunning = true;
    // These events served only the wait above. The cell keeps its own subscription to the level,
    // so its size still follows it.
    UnsubscribeExperienceConditionEvents();
}

void EnergyCargoCapacity::GetRemote() {
    // No record at all switches the store off.
    const std::optional<EnergyCargoCapacityRemote> read =
        RemoteManager::GetEnergyCargoCapacity<EnergyCargoCapacityRemote>();
    remote = read.value_or(EnergyCargoCapacityRemote{});
    isItActiveInRemote = read && remote.isActive;
    requirementLevel = remote.requirementLevel;
    requirementExperienceRatio = remote.requirementExperienceRatio;
    maxEnergyAmount = remote.maxEnergy;
    initializeAmount = remote.initialAmount;
    // Has to come after maxEnergyAmount is set, since the factor is limited by it.
    SetEnergyGainRateFactor(remote.energyGainRateFactor);
    auto& coefficients = cell->MultiplierCoefficients();
    // Appends to what the cell holds, so a second call on the same cell would repeat the list.
    coefficients.insert(coefficients.end(), remote.multiplierCoefficients.begin(), remote.multiplierCoefficients.end());
    if (generator) generator->SetGenerationInterval(remote.energyGenerationInterval);
}

void EnergyCargoCapacity::SetEnergyGainRateFactor(float factor) {
    // Keeps the gain between 1 and the whole store. With a maximum of 10, a factor of 4 gives 2,
    // and a factor of 50 is cut to 10 and gives 1. The inner max keeps the upper limit from
    // falling below the lower one, which std::clamp does not allow.
    _energyGainRateFactor = std::clamp(factor, 1.0F, std::max(static_cast<float>(maxEnergyAmount), 1.0F));
}

int EnergyCargoCapacity::EnergyGainAmount() const {
    return static_cast<int>(static_cast<float>(maxEnergyAmount) / _energyGainRateFactor);
}

double EnergyCargoCapacity::RemainingAmount() const {
    if (!cell) return kCellWithoutStat;
    return cell->MaxCapacityAmount() - cell->CurrentAmount();
}

void EnergyCargoCapacity::RequirementCheck() {
    const int level = ExperienceManager::GetShowingLevel();
    // Experience counts only at exactly the required level; below it the check fails and above it
    // passes. At that level, a ratio of 0.5 with 200 needed passes from 100 experience on.
    if (level != requirementLevel) {
        isPassedLevelRequirement = level > requirementLevel;
        return;
    }
    const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
    isPassedLevelRequirement = experience >= std::clamp(requirementExperienceRatio, 0.0F, 1.0F) * needed;
}

void EnergyCargoCapacity::TransferAmount(EnergyCargoCapacityTransferorInfo info) {
    isTransferProcessing = true;
    lastTransferorInfo = info;
    cell->AddAmount(info.transferAmount);
    // Raised before the cell is emptied, so listeners can still see the load that this transfer
    // completed.
    OnTransferProcessed.Invoke(info);
    if (cell->IsFull()) {
        Consume(1);
        cell->Clear();
    }
    // Saved after the cell is emptied, or the record would hold the spent energy beside a full cell.
    SaveRData();
    isTransferProcessing = false;
}

void EnergyCargoCapacity::Gain(int amount) {
    // The container changes the amount first, so listeners and the record both get the new one.
    // Consume keeps the same order.
    EnergyContainer::Gain(amount);
    IEnergyCargo::OnAmountChanged.Invoke();
    SaveRData();
}

void EnergyCargoCapacity::Consume(int amount) {
    EnergyContainer::Consume(amount);
    IEnergyCargo::OnAmountChanged.Invoke();
    SaveRData();
}

void EnergyCargoCapacity::LoadRData() {
    if (!_rData) return;
    _energyData = _rData->GetData();
    // Tells a first start from a store saved at 0, which would otherwise be given the initial
    // amount again.
    if (_energyData->didSaved) {
        currentEnergyAmount = _energyData->containerCurrentEnergyAmount;
        cell->SetCurrentAmount(_energyData->cellCurrentAmount);
        if (generator) generator->SetTimeRemaining(_energyData->generatorTimeRemaining);
        // Needs the amount and the remaining time restored above, as it adds to the one and
        // replaces the other.
        CalculateOfflineEnergy();
    } else {
        currentEnergyAmount = initializeAmount;
        cell->SetCurrentAmount(0);
        if (generator) generator->SetTimeRemaining(generator->GenerationInterval());
    }
    ManageGenerationBasedOnCharge();
}

void EnergyCargoCapacity::CalculateOfflineEnergy() {
    if (!generator || IsFullyCharged()) return;
    const double interval = generator->GenerationInterval();
    // Without a cycle there is nothing to catch up with.
    if (interval <= 0) return;
    const std::optional<DateTime> offlineTime = DateTime::TryParse(_energyData->offlineTime.value_or(std::string()));
    if (!offlineTime) return;
    // A clock set back since the record is no time away: counted as it stands, it would add the difference to the
    // cycle under way, and the store would gain nothing for as long.
    const double elapsed = std::max((DateTime::Now() - *offlineTime).TotalSeconds(), 0.0);
    // Example: with an interval of 600, 200 seconds remaining and 1500 away, left is -1300. The
    // cycle under way is finished and gains 1. The other 1300 seconds hold two whole cycles, which
    // gain 2, and 100 seconds of a third, so 500 remain.
    const double left = _energyData->generatorTimeRemaining - elapsed;
    if (left > 0) {
        generator->SetTimeRemaining(left);
        return;
    }
    Gain(1);
    const float overflow = std::abs(static_cast<float>(left));
    const double cycles = overflow / interval;
    // Taken after the first gain, so that the finished cycle is not counted twice.
    const int room = maxEnergyAmount - currentEnergyAmount;
    if (cycles < room) {
        Gain(static_cast<int>(cycles));
        generator->SetTimeRemaining(interval - std::fmod(static_cast<double>(overflow), interval));
    } else {
        // Fills the store and starts a fresh cycle; time beyond a full store is not kept.
        Gain(room);
        generator->SetTimeRemaining(interval);
    }
    // The gains saved the old remainder beside a fresh time.
    SaveRData();
}

void EnergyCargoCapacity::SaveRData() {
    // _energyData is set by LoadRData. Saving before that first load would replace the player's
    // record with starting values.
    if (!_rData || !_energyData) return;
    EnergyCargoCapacityRData record = _rData->GetData();
    record.didSaved = true;
    record.containerCurrentEnergyAmount = currentEnergyAmount;
    record.cellCurrentAmount = cell ? cell->CurrentAmount() : 0;
    record.generatorTimeRemaining = generator ? generator->TimeRemaining() : 0;
    // Written at each save, so time away is counted from the last save and not only from leaving
    // the game.
    record.offlineTime = DateTime::Now().ToString();
    _rData->SetData(record);
}

void EnergyCargoCapacity::Subscribe() {
    EventManager::Player::OnLevelIncreased.Add(this, &EnergyCargoCapacity::OnLevelIncreased);
    EventManager::Player::OnGainExperience.Add(this, &EnergyCargoCapacity::OnLevelIncreased);
    EnergyCargoCapacityBusSystem::OnEnergyGain.Add(this, &EnergyCargoCapacity::OnEnergyGain);
    // Bought and rewarded energy reaches the store through the wallet.
    EconomyManager::OnEnergyGained.Add(this, &EnergyCargoCapacity::OnEnergyGain);
}

void EnergyCargoCapacity::UnsubscribeExperienceConditionEvents() {
    EventManager::Player::OnLevelIncreased.Remove(this, &EnergyCargoCapacity::OnLevelIncreased);
    EventManager::Player::OnGainExperience.Remove(this, &EnergyCargoCapacity::OnLevelIncreased);
}

void EnergyCargoCapacity::Unsubscribe() {
    UnsubscribeExperienceConditionEvents();
    EnergyCargoCapacityBusSystem::OnEnergyGain.RemoveAll(this);
    EconomyManager::OnEnergyGained.RemoveAll(this);
}

void EnergyCargoCapacity::HandleApplicationState(bool active) {
    if (!_rData || !cell || !isItActiveInRemote) return;
    // Coming back reloads the record and so adds the energy for the time away; leaving stores the
    // time to count from.
    active ? LoadRData() : SaveRData();
}

void EnergyCargoCapacity::Dispose() {
    if (!initializeCts.IsCancelled()) initializeCts.Cancel();
}

void EnergyCargoCapacity::OnDestroy() {
    EnergyContainer::OnDestroy();
    Dispose();
    if (cell) cell->Dispose();
    Unsubscribe();
    // The cell still holds its load here, as its Dispose only removes subscriptions, so the last
    // record includes it.
    SaveRData();
}

}  // namespace zarv
