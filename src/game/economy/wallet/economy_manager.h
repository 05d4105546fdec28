#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_currency.h"

namespace zarv {

/// The wallet, through which every feature reads, earns and spends. A change raises the Economy events and is written
/// by the next save. `source` tells analytics where the change came from.
class EconomyManager : public RBehaviour {
public:
    /// Earned `energy_cargocapacity` goes to the energy store, which listens here, and never into the wallet.
    static inline Event<int> OnEnergyGained;

    void Construct(RDataCurrency& repository) { *currencyData = repository; }
    /// The wallet must not be used before this is true.
    static bool Constructed() { return static_cast<bool>(*currencyData); }

    static double GetCurrencyAmount(CurrencyType type) { return Data().GetCurrencyAmount(type); }
    static bool HasCurrency(CurrencyType type) { return GetCurrencyAmount(type) > 0; }
    /// Forgives a shortfall of less than 0.1.
    static bool HasEnoughCurrency(CurrencyType type, double amount);
    static bool HasEnoughCurrencies(const std::vector<CurrencyAmount>& costs);

    static void IncreaseCurrency(CurrencyType type, double amount, const std::string& source);
    /// Never goes below 0.
    static void DecreaseCurrency(CurrencyType type, double amount, const std::string& source);
    /// Pays all of the costs or, when one is not covered, none.
    static bool DecreaseCurrencies(std::vector<CurrencyAmount> costs, const std::string& source);
    /// Raises both events, whichever way the amount moved, and reports nothing.
    static void SetCurrencyAmount(CurrencyType type, double amount, const std::string& source = {});

    /// The colours of a price and of its button: white when it is affordable.
    static Color GetCurrencyColor(CurrencyType type, double amount);
    static Color GetButtonCurrencyColor(CurrencyType type, double amount);

    /// The saved contents of the stomach themselves, never null.
    static std::shared_ptr<CollectedCurrency> GetCollectedCurrency() { return Data().GetCollectedCurrency(); }
    static SharedList<Carriage> GetCarriage() { return Data().GetCarriage(); }
    static void SetCollectedCurrency(std::shared_ptr<CollectedCurrency> collectedDrop);
    static void SetCarriage(SharedList<Carriage> carriages) { Data().SetCarriage(std::move(carriages)); }

    static void SaveData() { Data().SaveData(); }

private:
    static RDataCurrency& Data() { return **currencyData; }

    static inline Static<Ref<RDataCurrency>> currencyData;
};

}  // namespace zarv
