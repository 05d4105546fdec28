#pragma once

#include "game/app/widgets/collection_updater.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/player/stomach/energy_drop.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// Pours carried cargo into the energy store's cell, as far as energy and the cell's room allow.
class BaseEnergySystemDrop : public RBehaviour {
public:
    void Construct(CollectionUpdater& icons) { _collectionUpdater = icons; }

    /// The creature's drop at a base trigger.
    virtual void DropCapacity(Collider& base, Vec3 position) = 0;
    /// A bot's drop at its area's base: how much it poured, or -1 for a base without the store.
    virtual int DropCapacity(Object& baseManager, int carried, EnergyCargoCapacityTransferorType transferor) = 0;
    /// Flies the icons, and pays the whole amounts.
    virtual void IncreaseCurrencies(const std::vector<CurrencyAmount>& amounts, Vec3 position);
    /// Whether another transfer may happen.
    virtual bool CheckEnergySystem(const EnergyCargoCapacity& store) const;

protected:
    Ref<CollectionUpdater> _collectionUpdater;
};

/// Beside the creature's `SellAction`: while the store runs, only the cargo that energy lets in is sold.
class PlayerEnergySystemDrop : public BaseEnergySystemDrop, public IEnergyDrop {
public:
    void Construct(CollectionUpdater& icons, EnergyCargoCapacity& store);

    bool OnRunning() const override { return store && store->OnRunning(); }
    int CurrentEnergyAmount() const override { return store ? store->CurrentEnergyAmount() : 0; }
    void DropCapacity(Collider& base, Vec3 position) override;
    int DropCapacity(Object&, int, EnergyCargoCapacityTransferorType) override { return 0; }

private:
    Task<> Drop(Ref<EnergyCargoCapacity> energy, Vec3 position);

    Ref<EnergyCargoCapacity> store;
};

/// What a bot pours at its base; the bot settles its own stomach.
class BotEnergySystemDrop : public BaseEnergySystemDrop {
public:
    void DropCapacity(Collider&, Vec3) override {}
    int DropCapacity(Object& baseManager, int carried, EnergyCargoCapacityTransferorType transferor) override;
};

}  // namespace zarv
