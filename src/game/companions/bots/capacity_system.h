#pragma once

#include "engine/core/event.h"
#include "game/buildings/energy/energy_system_drop.h"
#include "game/companions/bots/bot_local_data.h"
#include "game/vocabulary/carriage.h"

namespace zarv {

/// A bot's cargo, kept like the creature's stomach: a carriage for each catch, with what it pays and its room.
class CapacitySystem : public Tracked {
public:
    explicit CapacitySystem(BotLocalData& data) : _localData(data) {}

    /// Raised after every count of the load.
    Event<> capacityChanged;

    void AddCarriage(Carriage carriage);
    void AddCarriage(const std::vector<Carriage>& carriages);
    /// The load is the sum of the carriages' room.
    void CalculateCapacity();
    /// Pays every drop into the wallet and empties the cargo.
    void SellAll();
    /// Takes that much off the first carriage's room, paying nothing; the rest is paid at the full unload.
    void SellCapacityByValue(int amount);
    std::vector<Carriage>& GetCarriage(bool = false) { return _carriages; }

    int GetCurrentCapacity() const { return _currentCapacity; }
    int GetMaxCapacity() const { return _maxCapacity; }
    int GetRemainingCapacity() const { return _maxCapacity - _currentCapacity; }
    void UpdateMaxCapacity(int capacity);
    /// A load of -1 empties it; any other leaves the load as it is.
    void Init(int maxCapacity, int currentCapacity);

private:
    BotLocalData& _localData;
    std::vector<Carriage> _carriages;
    int _maxCapacity = 0;
    int _currentCapacity = 0;
};

/// Pays a bot's cargo into the wallet.
class SellCapacity : public RBehaviour {
public:
    static constexpr std::string_view kSource = "player";

    void SellDrops(const std::vector<Carriage>& carriages);
    /// The whole amount comes off the first carriage's room, which may go below zero.
    std::vector<Carriage> SellByCapacityAmount(std::vector<Carriage> carriages, int amount);
};

/// A bot's unloading at a base whose energy store is running: it pours what energy lets in, and waits for the rest.
class BotDropController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("_energySystemDrop", _energySystemDrop); }

    /// Pours the cargo at the base of that level, and moves the bot on to waiting or to idling.
    void DropLogic(int homeLevel, BotLocalData& data);

private:
    Ref<BotEnergySystemDrop> _energySystemDrop;
};

}  // namespace zarv
