#pragma once

#include "game/app/bridges/tracked_readings.h"
#include "game/buildings/energy/energy_cargo_capacity_remote.h"
#include "game/buildings/energy/energy_container.h"
#include "game/persistence/repositories/r_data_energy_cargo_capacity.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

using EnergyCargoCapacityTransferorInfo = IEnergyCargo::TransferorInfo;

/// The energy feature's own events.
namespace EnergyCargoCapacityBusSystem {

/// Energy that arrives from outside: the factories' product and rewards.
inline Event<int> OnEnergyGain;
inline Event<> OnEnergyInfoPanelOpened;
/// Cargo was left carried for want of energy.
inline Event<EnergyCargoCapacityTransferorType> OnOutOfEnergy;
inline Event<> OnEnergyAdRewardPanelClosed;

}  // namespace EnergyCargoCapacityBusSystem

/// The cargo that one unit of energy takes: a multiple of the stomach's capacity, which grows with it.
class EnergyCellCargoCapacity : public EnergyCell, public Tracked {
public:
    EnergyCellCargoCapacity();

    int CurrentAmount() const { return currentAmount; }
    void SetCurrentAmount(int amount) { currentAmount = amount; }
    int MaxCapacityAmount() const { return maxCapacityAmount; }
    std::vector<float>& MultiplierCoefficients() { return multiplierCoefficients; }

    /// Takes the coefficient of the player's level; the last one serves beyond the list, and none counts as 1.
    void SetMultiplierCoefficient();
    void UpdateMaxCapacity();
    void UpdateProgress();
    void AddAmount(int amount);
    void Clear() override;
    void Dispose() override;

    Event<> OnProgressUpdated;

private:
    void HandleStatUpdate(StatName stat);

    int currentAmount = 0;
    int maxCapacityAmount = 0;
    std::vector<float> multiplierCoefficients;
    float _multiplierCoefficient = 1;
};

/// The energy store at the base. While it runs, selling pours the stomach into its cell, and each full cell costs one
/// energy. Energy comes back by its generator, also while the game is closed, and from outside through the bus.
class EnergyCargoCapacity : public EnergyContainer<EnergyCellCargoCapacity>, public IEnergyCargo {
public:
    using EnergyContainer::CurrentEnergyAmount;
    using EnergyContainer::OnAmountChanged;

    void Construct(RDataEnergyCargoCapacity& data);
    void OnDestroy() override;
    void OnPause(bool paused) override { HandleApplicationState(!paused); }
    void OnFocus(bool focused) override { HandleApplicationState(focused); }
    void OnQuit() override { SaveRData(); }

    int CurrentEnergyAmount() const override { return EnergyContainer::CurrentEnergyAmount(); }
    TransferorInfo LastTransferorInfo() const override { return lastTransferorInfo; }

    /// Pours cargo into the cell, never beyond its room; a full cell costs one energy and empties.
    void TransferAmount(EnergyCargoCapacityTransferorInfo info);
    void Gain(int amount) override;
    void Consume(int amount) override;
    virtual void Dispose();

    bool OnRunning() const { return onRunning; }
    bool IsTransferProcessing() const { return isTransferProcessing; }
    bool IsPassedLevelRequirement() const { return isPassedLevelRequirement; }
    int RequirementLevel() const { return requirementLevel; }
    const EnergyCargoCapacityRemote& Remote() const { return remote; }
    /// The cell's room; 100 without a cell.
    double RemainingAmount() const;
    int EnergyGainAmount() const;
    float EnergyGainRateFactor() const { return _energyGainRateFactor; }
    void SetEnergyGainRateFactor(float factor);

    void LoadRData();
    void SaveRData();
    void RequirementCheck();

    Event<EnergyCargoCapacityTransferorInfo> OnTransferProcessed;

protected:
    void OnGenerationComplete() override { Gain(EnergyGainAmount()); }

private:
    Task<> Initialize();
    void GetRemote();
    void CalculateOfflineEnergy();
    void Subscribe();
    void UnsubscribeExperienceConditionEvents();
    void Unsubscribe();
    void HandleApplicationState(bool active);
    void OnEnergyGain(int amount) { Gain(amount); }
    void OnLevelIncreased() { RequirementCheck(); }

    EnergyCargoCapacityTransferorInfo lastTransferorInfo;
    bool isTransferProcessing = false;
    bool onRunning = false;
    float _energyGainRateFactor = 1;
    Ref<RDataEnergyCargoCapacity> _rData;
    std::optional<EnergyCargoCapacityRData> _energyData;
    bool isPassedLevelRequirement = false;
    int requirementLevel = 0;
    float requirementExperienceRatio = 0;
    EnergyCargoCapacityRemote remote;
};

/// On the creature's base trigger and on every base manager: where the drops find the store.
class EnergyCargoCapacityIntractable : public RBehaviour {
public:
    void Construct(EnergyCargoCapacity& energy) { Energy = energy; }

    Ref<EnergyCargoCapacity> Energy;
};

}  // namespace zarv
