#pragma once

#include <memory>

#include "game/buildings/energy/generator.h"
#include "game/buildings/farmfactory/farm_factory_remote.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/farm_factory.h"

namespace zarv {

/// One product of a farm factory: a currency that a `Generator` among its children makes, cycle by cycle, up to a
/// maximum that waits to be collected.
class FarmCurrency : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("Generator", generator); }
    void OnDestroy() override;

    /// Takes its records, makes up for the time away and starts the timer unless it is full.
    virtual bool Initialize(const FarmCurrencyRemote& remote, std::shared_ptr<FarmCurrencyRData> rData);
    virtual void Collect() = 0;
    virtual void Gain(double amount) = 0;

    bool OnRunning() const { return onRunning; }
    bool HasProduct() const { return RData->currentProduction >= 1; }
    bool IsFull() const { return RData->currentProduction >= Remote.maximumProduction; }
    Generator& GetGenerator() const { return *generator; }
    /// The record as it stands, stamped with the time and the timer.
    FarmCurrencyRData& GetRData();

    std::shared_ptr<FarmCurrencyRData> RData = std::make_shared<FarmCurrencyRData>();
    FarmCurrencyRemote Remote;

    Event<> OnGained;
    Event<> OnCollected;

protected:
    void ManageGenerationBasedOnAmount();

private:
    bool LoadRemote(const FarmCurrencyRemote& remote);
    bool LoadRData(std::shared_ptr<FarmCurrencyRData> rData);
    void CalculateOfflineProduct();
    void OnGenerationComplete();

    Ref<Generator> generator;
    bool onRunning = false;
};

/// The product of every factory: collected whole units go into the wallet, or into the energy store.
class DefaultFarmCurrency : public FarmCurrency {
public:
    void Collect() override;
    void Gain(double amount) override;
};

}  // namespace zarv
