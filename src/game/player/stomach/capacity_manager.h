#pragma once

#include "game/framework/r_behaviour.h"
#include "game/vocabulary/carriage.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

class CollectionUpdater;

/// The stomach: one batch for each thing eaten and not yet delivered. Its state is static; the component loads it,
/// follows the cargo stat and sells at the base.
class CapacityManager : public RBehaviour {
public:
    void Construct(CollectionUpdater& icons);

    /// The units in use, which a batch that did not fit can take beyond the maximum.
    static int CurrentCapacity();
    static int MaxCapacity();
    static bool IsFullCapacity();
    /// The contents summed by currency.
    static const std::vector<CurrencyAmount>& Drops();
    static const std::vector<Carriage>& Carriages();
    static double GetCurrencyByType(CurrencyType type);

    /// A refusal raises `OnNoSpace`.
    static bool HasEnoughCapacity(int capacity);
    /// The room that the last refused catch asked for, which the no-space message sets beside the room left.
    static int LastRefusedCapacity();
    /// Stores the batch whole, whether or not it fits.
    static void AddDrop(std::vector<CurrencyAmount> currencyDrops, int capacity);
    static void AddCapacityAmount(int amount);

    /// Whether there is anything for a gatherer bot to take.
    static bool CanCarriageTransferrable();
    /// Takes up to that many units out, for a gatherer bot.
    static std::vector<Carriage> TransferCarriage(int capacity);
    /// Takes up to that many units out, for the energy cells.
    static std::vector<CurrencyAmount> GetCurrencyAmountsByCapacity(int capacity);
    static Task<std::vector<CurrencyAmount>> GetCurrencyAmountsByCapacityAsync(int capacity);

    void ReloadMaxCapacity();
    /// On death: all is lost but the currencies that cannot be dropped, which become one batch of one unit.
    void RemoveAllItems();

private:
    Task<> Init();
    void OnStatIncreased(StatName stat);
    void OnSellAllDrops(Vec3 sellPosition);

    static void UpdateCollectedDrops();
    static void Empty();
    static void Store();
    static void Announce();

    Ref<CollectionUpdater> collectionUpdater;
};

}  // namespace zarv
