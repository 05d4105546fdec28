#pragma once

#include <memory>

#include "game/persistence/prefs/repository.h"
#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/carriage.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

/// How much of each currency and item the player owns, and what the creature carries.
class RDataCurrency : public MigratingRData {
public:
    explicit RDataCurrency(IRepository& repository);

    static bool IsMainCurrency(CurrencyType type);
    /// The amount of a main currency; 0 for any other.
    double GetCurrencyValue(CurrencyType type);
    double GetCurrencyAmount(CurrencyType type);
    /// Keeps the amount from 0 to `kLargestSavedAmount`, and ignores one that is not a number; both with a warning.
    void SetCurrencyAmount(CurrencyType type, double amount);

    /// The stored record and list themselves, never null.
    std::shared_ptr<CollectedCurrency> GetCollectedCurrency();
    SharedList<Carriage> GetCarriage();
    void SetCollectedCurrency(std::shared_ptr<CollectedCurrency> collected);
    void SetCarriage(SharedList<Carriage> carriage);

    /// Writes the preferences file, not the storage.
    void SaveData();
    void CheckIfCurrenciesNull();
    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
