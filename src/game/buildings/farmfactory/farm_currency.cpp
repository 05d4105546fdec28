/*
 * Runs one product of a factory: a timer adds a fixed gain per cycle until the maximum is reached,
 * and collecting takes out whole units. Initialize loads the remote settings before the saved
 * record, because the time away is reckoned with the current interval and maximum. After a cycle,
 * a load or a collection, ManageGenerationBasedOnAmount stops or restarts the timer. GetRData
 * writes the clock time and the timer into the record, from which LoadRData later works out what
 * was made meanwhile.
 */
#include "game/buildings/farmfactory/farm_currency.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "game/app/analytics/r_analytics.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

void FarmCurrency::OnDestroy() {
    if (generator) generator->OnGenerationComplete.RemoveAll(this);
}

bool FarmCurrency::Initialize(const FarmCurrencyRemote& remote, std::shared_ptr<FarmCurrencyRData> rData) {
    if (!generator) generator = GetObject().FindInChildren<Generator>(Search::IncludeInactive);
    if (!generator) throw InvalidOperationError("a farm product needs a Generator");
    // Removing first keeps a second Initialize from subscribing twice, which would add two gains
    // per cycle.
    generator->OnGenerationComplete.Remove(this, &FarmCurrency::OnGenerationComplete);
    generator->OnGenerationComplete.Add(this, &FarmCurrency::OnGenerationComplete);
    if (!LoadRemote(remote) || !LoadRData(std::move(rData))) return false;
    onRunning = true;
    return true;
}

bool FarmCurrency::LoadRemote(const FarmCurrencyRemote& remote) {
    Remote = remote;
    generator->SetGenerationInterval(static_cast<float>(remote.productionMinute * kSecondsPerMinute));
    return true;
}

bool FarmCurrency::LoadRData(std::shared_ptr<FarmCurrencyRData> rData) {
    if (!rData) return false;
    RData = std::move(rData);
    if (RData->offlineTime) {
        generator->SetTimeRemaining(RData->generatorTimeRemaining);
        CalculateOfflineProduct();
    } else {
        generator->SetTimeRemaining(generator->GenerationInterval());
    }
    // The remote maximum may be lower than it was when the record was saved.
    RData->currentProduction = std::min<double>(RData->currentProduction, Remote.maximumProduction);
    ManageGenerationBasedOnAmount();
    return true;
}

// Example with a 60 s interval, a gain of 5 and a maximum of 100: saved empty with 20 s left, then
// 150 s away. remaining is 20 - 150 = -130, so the cycle in progress pays 5; the overflow of 130 s
// holds 2 more cycles, worth 10, and the timer resumes at 60 - 10 = 50 s. If those further cycles
// would fill the store, it is topped up and the timer gets a whole interval.
void FarmCurrency::CalculateOfflineProduct() {
    if (IsFull()) return;
    const std::optional<DateTime> offlineTime = DateTime::TryParse(*RData->offlineTime);
    if (!offlineTime) return;
    const double interval = generator->GenerationInterval();
    // A product whose cycle never runs makes nothing away either.
    if (interval <= 0) return;
    const double remaining = RData->generatorTimeRemaining - (DateTime::Now() - *offlineTime).TotalSeconds();
    if (remaining > 0) {
        generator->SetTimeRemaining(remaining);
        return;
    }
    Gain(Remote.productionGainAmount);
    const float overflow = std::abs(static_cast<float>(remaining));
    const int cycles = static_cast<int>(overflow / interval);
    const float offlineGain = static_cast<float>(cycles) * Remote.productionGainAmount;
    const double room = Remote.maximumProduction - RData->currentProduction;
    if (room > offlineGain) {
        Gain(std::floor(offlineGain));
        generator->SetTimeRemaining(IsFull() ? interval
                                             : interval - std::fmod(static_cast<double>(overflow), interval));
    } else {
        Gain(room);
        generator->SetTimeRemaining(interval);
    }
}

void FarmCurrency::ManageGenerationBasedOnAmount() {
    if (!generator) return;
    generator->ManuelTimeRemainingUpdated();
    IsFull() ? generator->StopGeneration() : generator->StartGeneration();
}

void FarmCurrency::OnGenerationComplete() {
    Gain(Remote.productionGainAmount);
    ManageGenerationBasedOnAmount();
}

FarmCurrencyRData& FarmCurrency::GetRData() {
    RData->type = Remote.type;
    RData->generatorTimeRemaining = generator ? generator->TimeRemaining() : 0;
    RData->offlineTime = DateTime::Now().ToString();
    return *RData;
}

void DefaultFarmCurrency::Collect() {
    const int amount = static_cast<int>(RData->currentProduction);
    if (Remote.type == CurrencyType::energy_cargocapacity) {
        EnergyCargoCapacityBusSystem::OnEnergyGain.Invoke(amount);
    } else {
        EconomyManager::IncreaseCurrency(Remote.type, amount, fmt::format("farm_{}", EnumName(Remote.type)));
    }
    // The fraction stays behind: 7.6 pays out 7 and leaves 0.6. This comes before OnCollected so
    // that a listener which saves, as the factory does, records the reduced amount.
    RData->currentProduction -= amount;
    ManageGenerationBasedOnAmount();
    OnCollected.Invoke();
    RAnalytics::Farm::FarmCurrencyCollected(Remote.type, amount);
}

void DefaultFarmCurrency::Gain(double amount) {
    RData->currentProduction = std::min<double>(RData->currentProduction + amount, Remote.maximumProduction);
    OnGained.Invoke();
}

}  // namespace zarv
