#pragma once

#include "game/rewards/energy/energy_cargo_capacity_ad_reward.h"

namespace zarv {

/// Holds an energy panel back until the moment it is for.
class IAdRewardPanelVisualizer {
public:
    virtual bool IsReadyToVisualize() const = 0;

protected:
    ~IAdRewardPanelVisualizer() = default;
};

/// An energy panel: its body shows, once the store and the reward run and its gate is ready, while the store is not
/// full.
class UIAdRewardEnergyConstruct : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("body", body); }
    void Construct(EnergyCargoCapacity& energy, EnergyCargoCapacityAdReward& adReward);

private:
    Task<> SetUp();
    void Refresh();

    Ref<Object> body;
    Ref<EnergyCargoCapacity> _energy;
    Ref<EnergyCargoCapacityAdReward> _adReward;
};

/// Ready the first time the store's energy falls to its low share; the panel's close hides it for good.
class UIAdRewardEnergyPanelVisualizer : public RBehaviour, public IAdRewardPanelVisualizer {
public:
    void Describe(Fields& fields) override { fields("text", text)("body", body)("lowShare", lowShare); }
    void Construct(EnergyCargoCapacity& energy, EnergyCargoCapacityAdReward& adReward);
    bool IsReadyToVisualize() const override { return ready; }

private:
    void OnAmountChanged();
    void OnPanelClosed();

    Ref<Object> text;
    Ref<Object> body;
    Ref<EnergyCargoCapacity> _energy;
    Ref<EnergyCargoCapacityAdReward> _energyAdReward;
    int _tempCurrentEnergyAmount = 0;
    /// Of the store's most: "Low on energy?" asks only once the energy has come down this far.
    float lowShare = 0.5f;
    bool ready = false;
};

/// Ready once the first panel has been closed.
class UIAdRewardEnergyBaseVisualizer : public RBehaviour, public IAdRewardPanelVisualizer {
public:
    void OnCreate() override;
    bool IsReadyToVisualize() const override { return ready; }

private:
    void OnPanelClosed() { ready = true; }

    bool ready = false;
};

}  // namespace zarv
