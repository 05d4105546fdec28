/*
 * Sells carried cargo through the energy store's cell in rounds, for the player's creature and for
 * bots. Both loops rely on CheckEnergySystem, which ends them when energy or the cell's room runs
 * out, and both report a shortage on the bus. The player's path is a task, because the money for
 * the cargo is awaited, and it pays once at the end. The bot's path only returns how much it
 * poured.
 */
#include "game/buildings/energy/energy_system_drop.h"

#include <algorithm>
#include <cmath>

#include "game/app/events/economy_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

constexpr double kMostIcons = 15;

// Adds up equal currencies in the order they first appear. Several rounds can bring the same
// currency back, and unmerged entries would have their icons capped one by one: 20 and 20 would
// fly 30 icons, while 40 flies 15.
std::vector<CurrencyAmount> Merged(const std::vector<CurrencyAmount>& amounts) {
    std::vector<CurrencyAmount> merged;
    for (const CurrencyAmount& amount : amounts) {
        auto same = std::ranges::find(merged, amount.currencyType, &CurrencyAmount::currencyType);
        if (same == merged.end()) {
            merged.push_back(amount);
        } else {
            same->currencyValue += amount.currencyValue;
        }
    }
    return merged;
}

}  // namespace

void BaseEnergySystemDrop::IncreaseCurrencies(const std::vector<CurrencyAmount>& amounts, Vec3 position) {
    for (const CurrencyAmount& amount : amounts) {
        if (amount.currencyValue <= 0) continue;
        if (_collectionUpdater) {
            // A fractional count rounds up: 2.5 flies three icons. The payment below stays exact.
            const double count = std::min(kMostIcons, amount.currencyValue);
            for (int index = 0; index < count; ++index) {
                _collectionUpdater->CollectWithAnimation(position, /*randomizePosition=*/true, amount.currencyType);
            }
        }
        EconomyManager::IncreaseCurrency(amount.currencyType, amount.currencyValue, "SellBase");
    }
}

bool BaseEnergySystemDrop::CheckEnergySystem(const EnergyCargoCapacity& store) const {
    // Less than one free unit counts as full. Amounts are whole, so a round without room would
    // pour 0 and the callers' loops would not end.
    if (const EnergyCellCargoCapacity* cell = store.Cell();
        cell && cell->MaxCapacityAmount() - cell->CurrentAmount() < 1) {
        return false;
    }
    return store.HasEnergy();
}

void PlayerEnergySystemDrop::Construct(CollectionUpdater& icons, EnergyCargoCapacity& energy) {
    BaseEnergySystemDrop::Construct(icons);
    store = energy;
}

void PlayerEnergySystemDrop::DropCapacity(Collider& base, Vec3 position) {
    auto* intractable = base.GetObject().Find<EnergyCargoCapacityIntractable>();
    if (!intractable || !intractable->Energy) return;
    Run(Drop(intractable->Energy, position));
}

Task<> PlayerEnergySystemDrop::Drop(Ref<EnergyCargoCapacity> energy, Vec3 position) {
    std::vector<CurrencyAmount> collected;
    int left = CapacityManager::CurrentCapacity();
    while (left > 0 && CheckEnergySystem(*energy)) {
        // With 250 carried, an empty cell of 100 and 2 energy, the rounds pour 100 and 100, and 50
        // is left unsold.
        const int amount = std::min(left, static_cast<int>(energy->RemainingAmount()));
        energy->TransferAmount({.transferorType = EnergyCargoCapacityTransferorType::Player, .transferAmount = amount});
        const std::vector<CurrencyAmount> given = co_await CapacityManager::GetCurrencyAmountsByCapacityAsync(amount);
        collected.insert(collected.end(), given.begin(), given.end());
        left -= amount;
    }
    if (!CheckEnergySystem(*energy)) {
        EnergyCargoCapacityBusSystem::OnOutOfEnergy.Invoke(EnergyCargoCapacityTransferorType::Player);
    }
    IncreaseCurrencies(Merged(collected), position);
    EventManager::Economy::OnPlayerDropped.Invoke(position);
    EventManager::Tutorial::OnInBase.Invoke();
}

int BotEnergySystemDrop::DropCapacity(Object& baseManager, int carried, EnergyCargoCapacityTransferorType transferor) {
    auto* intractable = baseManager.Find<EnergyCargoCapacityIntractable>();
    // -1 means that there is no store here, unlike 0, a store that took nothing.
    if (!intractable || !intractable->Energy) return -1;
    EnergyCargoCapacity& energy = *intractable->Energy;
    int left = carried;
    int poured = 0;
    while (left > 0 && CheckEnergySystem(energy)) {
        const int amount = std::min(left, static_cast<int>(energy.RemainingAmount()));
        energy.TransferAmount({.transferorType = transferor, .transferAmount = amount});
        left -= amount;
        poured += amount;
    }
    if (!CheckEnergySystem(energy)) EnergyCargoCapacityBusSystem::OnOutOfEnergy.Invoke(transferor);
    return std::clamp(poured, 0, carried);
}

}  // namespace zarv
