#pragma once

#include "engine/async/cancellation.h"
#include "game/app/analytics/r_analytics.h"
#include "game/buildings/energy/generator.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The unit of energy that is being used up: how far it is filled.
class EnergyCell {
public:
    virtual ~EnergyCell() = default;

    bool IsFull() const { return isFull; }
    float Progress() const { return progress; }

    virtual void Clear() = 0;
    /// Lets go of the cell's subscriptions.
    virtual void Dispose() = 0;

protected:
    bool isFull = false;
    float progress = 0;
};

/// A store of whole units of energy with one cell in use. A `Generator` on the same object, if there is one, runs
/// exactly while the amount is below the maximum. Gains are not capped: a purchase may lift the amount above it.
template <std::derived_from<EnergyCell> TCell>
class EnergyContainer : public RBehaviour {
public:
    virtual void Consume(int amount) {
        const int left = currentEnergyAmount - amount;
        currentEnergyAmount = std::max(left, 0);
        if (left < 1) RAnalytics::Energy::EnergyDepleted();
        OnAmountChanged.Invoke();
        ManageGenerationBasedOnCharge();
    }

    virtual void Gain(int amount) {
        currentEnergyAmount += amount;
        OnAmountChanged.Invoke();
        RAnalytics::Energy::EnergyGained(amount, currentEnergyAmount);
        ManageGenerationBasedOnCharge();
    }

    void ManageGenerationBasedOnCharge() {
        if (!generator) return;
        if (currentEnergyAmount < maxEnergyAmount) {
            generator->StartGeneration();
        } else {
            generator->StopGeneration();
        }
    }

    void OnDestroy() override { OnUnsubscribeGenerator(); }

    TCell* Cell() const { return cell.get(); }
    bool IsItActiveInRemote() const { return isItActiveInRemote; }
    int CurrentEnergyAmount() const { return currentEnergyAmount; }
    void SetCurrentEnergyAmount(int amount) { currentEnergyAmount = amount; }
    int MaxEnergyAmount() const { return maxEnergyAmount; }
    void SetMaxEnergyAmount(int amount) { maxEnergyAmount = amount; }
    int InitializeAmount() const { return initializeAmount; }
    Generator* GetGenerator() const { return generator ? &*generator : nullptr; }
    bool HasEnergy() const { return currentEnergyAmount > 0; }
    bool IsFullyCharged() const { return currentEnergyAmount >= maxEnergyAmount; }

    Event<> OnAmountChanged;

protected:
    void InitializeContainer() {
        initializeCts = CancellationSource();
        SetUpGenerator();
    }
    /// Takes the generator beside it and listens to its cycles.
    void SetUpGenerator() {
        generator = Find<Generator>();
        OnSubscribeGenerator();
    }
    void OnSubscribeGenerator() {
        if (generator) generator->OnGenerationComplete.Add(this, &EnergyContainer::OnGenerationCompleteHandler);
    }
    void OnUnsubscribeGenerator() {
        if (generator) generator->OnGenerationComplete.Remove(this, &EnergyContainer::OnGenerationCompleteHandler);
    }

    virtual void OnGenerationComplete() = 0;

    std::unique_ptr<TCell> cell;
    bool isItActiveInRemote = false;
    int currentEnergyAmount = 0;
    int maxEnergyAmount = 0;
    int initializeAmount = 0;
    CancellationSource initializeCts;
    Ref<Generator> generator;

private:
    void OnGenerationCompleteHandler() { OnGenerationComplete(); }
};

}  // namespace zarv
