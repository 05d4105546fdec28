/*
 * Keeps a bot's cargo as a list of carriages and turns it into currency when the bot unloads at a
 * base. The load is the sum of the carriages' capacity, recounted after each change to the list
 * here, and each recount tells the listeners of capacityChanged. DropLogic asks the base's energy
 * store how much of the load it takes. It then either pays out everything and idles the bot, or
 * takes the poured part off and leaves the bot waiting.
 */
#include "game/companions/bots/capacity_system.h"

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"
#include "game/app/levels/level_system.h"
#include "game/companions/bots/bot_agent.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void CapacitySystem::AddCarriage(Carriage carriage) {
    _carriages.push_back(std::move(carriage));
    CalculateCapacity();
}

void CapacitySystem::AddCarriage(const std::vector<Carriage>& carriages) {
    _carriages.insert(_carriages.end(), carriages.begin(), carriages.end());
    CalculateCapacity();
}

void CapacitySystem::CalculateCapacity() {
    _currentCapacity = 0;
    for (const Carriage& carriage : _carriages) _currentCapacity += carriage.capacity;
    capacityChanged.Invoke();
}

void CapacitySystem::SellAll() {
    // The drops are read from the list, so they have to be paid before it is cleared.
    _localData.sellCapacity->SellDrops(_carriages);
    _carriages.clear();
    CalculateCapacity();
}

void CapacitySystem::SellCapacityByValue(int amount) {
    // A pour of 0 or -1 stops here: the cargo stays as it is and no capacityChanged is raised.
    if (amount <= 0) return;
    _carriages = _localData.sellCapacity->SellByCapacityAmount(std::move(_carriages), amount);
    CalculateCapacity();
}

void CapacitySystem::UpdateMaxCapacity(int capacity) {
    _maxCapacity = capacity;
    CalculateCapacity();
}

void CapacitySystem::Init(int maxCapacity, int currentCapacity) {
    _maxCapacity = maxCapacity;
    if (currentCapacity == -1) _currentCapacity = 0;
}

void SellCapacity::SellDrops(const std::vector<Carriage>& carriages) {
    for (const Carriage& carriage : carriages) {
        for (const CurrencyAmount& drop : carriage.currencyDrops) {
            EconomyManager::IncreaseCurrency(drop.currencyType, drop.currencyValue, std::string(kSource));
        }
    }
}

std::vector<Carriage> SellCapacity::SellByCapacityAmount(std::vector<Carriage> carriages, int amount) {
    // Carriages of 5 and 3 with 6 taken become -1 and 3, so the recount still gives 8 - 6 = 2. The
    // drops stay in place.
    if (!carriages.empty() && amount > 0) carriages.front().capacity -= amount;
    return carriages;
}

void BotDropController::DropLogic(int homeLevel, BotLocalData& data) {
    CapacitySystem& cargo = *data.capacitySystem;
    const LevelProp* home = LevelSystem::GetLevelDirectly(homeLevel);
    const int load = cargo.GetCurrentCapacity();
    const auto transferor = data.botType == BotType::Hunter ? EnergyCargoCapacityTransferorType::Hunter
                                                            : EnergyCargoCapacityTransferorType::Gatherer;
    // A base without the store pours -1, which leaves the bot waiting as if energy had run out.
    const int poured = home && home->level && home->level->baseManager
                           ? _energySystemDrop->DropCapacity(home->level->baseManager->GetObject(), load, transferor)
                           : -1;
    if (poured < load) {
        data.botAgent->Stop();
        cargo.SellCapacityByValue(poured);
        data.State.SetValue(BotState::WaitForEnergyState);
    } else {
        // The load was read before the sale, because SellAll brings the count to 0.
        EventManager::Economy::OnBotSell.Invoke(static_cast<float>(load));
        data.botAgent->Stop();
        cargo.SellAll();
        data.State.SetValue(BotState::Idle);
    }
    RAnalytics::Bot::BotStomachDumped(cargo.GetMaxCapacity(), poured, data.botType);
}

}  // namespace zarv
