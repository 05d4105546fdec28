/*
 * Decides when an energy panel may be seen. A coroutine hides the body, waits for the store, the
 * reward and an optional gate, then initializes the widgets and ties the body to whether the store
 * is full. Two gates are defined here: one turns ready on low energy, the other when the bus
 * reports a closed panel.
 */
#include "game/rewards/energy/energy_ad_reward_panel.h"

#include "engine/scene/object.h"
#include "game/rewards/energy/ad_reward_widgets.h"

namespace zarv {

void UIAdRewardEnergyConstruct::Construct(EnergyCargoCapacity& energy, EnergyCargoCapacityAdReward& adReward) {
    _energy = &energy;
    _adReward = &adReward;
    Run(SetUp());
}

Task<> UIAdRewardEnergyConstruct::SetUp() {
    if (body) body->SetActive(false);
    // Inactive objects are searched too, since the gate may sit under the body that was just
    // hidden. Without a gate the panel waits for the store and the reward alone.
    const Ref<IAdRewardPanelVisualizer> gate = FindInChildren<IAdRewardPanelVisualizer>(Search::IncludeInactive);
    while (!_energy->OnRunning()) co_await NextFrame();
    while (!_adReward->OnRunning()) co_await NextFrame();
    while (gate && !gate->IsReadyToVisualize()) co_await NextFrame();
    if (body) body->SetActive(true);
    for (UIAdRewardComponent* widget : FindAllInChildren<UIAdRewardComponent>(Search::IncludeInactive))
        widget->Initialize(*_adReward);
    Refresh();
    // Subscribed last, so a change of energy during the waits above cannot show the body early.
    _energy->OnAmountChanged.Add(this, &UIAdRewardEnergyConstruct::Refresh);
}

void UIAdRewardEnergyConstruct::Refresh() {
    if (body) body->SetActive(!_energy->IsFullyCharged());
}

void UIAdRewardEnergyPanelVisualizer::Construct(EnergyCargoCapacity& energy, EnergyCargoCapacityAdReward& adReward) {
    _energy = &energy;
    _energyAdReward = &adReward;
    _tempCurrentEnergyAmount = energy.CurrentEnergyAmount();
    energy.OnAmountChanged.Add(this, &UIAdRewardEnergyPanelVisualizer::OnAmountChanged);
    EnergyCargoCapacityBusSystem::OnEnergyAdRewardPanelClosed.Add(this,
                                                                  &UIAdRewardEnergyPanelVisualizer::OnPanelClosed);
}

void UIAdRewardEnergyPanelVisualizer::OnAmountChanged() {
    const int current = _energy->CurrentEnergyAmount();
    // Until the reward runs, the store is only followed, so that its loading does not count as a fall.
    if (!_energyAdReward->OnRunning()) {
        _tempCurrentEnergyAmount = current;
        return;
    }
    // With a most of 20 and a share of 0.5, 10 units are low and 11 are not.
    const bool low = static_cast<float>(current) <= lowShare * static_cast<float>(_energy->MaxEnergyAmount());
    // A full store or a rise above the remembered amount only moves that amount; a fall leaves it
    // where it was.
    if (_energy->IsFullyCharged() || current > _tempCurrentEnergyAmount) {
        _tempCurrentEnergyAmount = current;
    } else if (!ready && low) {
        if (text) text->SetActive(false);
        // Nothing clears this again, so the gate opens once in the object's life.
        ready = true;
    }
}

void UIAdRewardEnergyPanelVisualizer::OnPanelClosed() {
    if (text) text->SetActive(true);
    if (body) body->SetActive(false);
}

void UIAdRewardEnergyBaseVisualizer::OnCreate() {
    EnergyCargoCapacityBusSystem::OnEnergyAdRewardPanelClosed.Add(this, &UIAdRewardEnergyBaseVisualizer::OnPanelClosed);
}

}  // namespace zarv
