/*
 * Checks, changes and announces the amounts in the wallet. An earning or a payment works out the
 * new total, reports it, stores it and only then raises its event, so a listener that reads the
 * wallet sees the new amount. Construct must have stored the repository before any of this is
 * called. The affordability test is shared by payments and price colours, so the two agree.
 */
#include "game/economy/wallet/economy_manager.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"

namespace zarv {

namespace {

// With a price of 10, owning 9.95 is enough, as the gap is 0.05, while 9.8 is not.
constexpr double kForgivenShortfall = 0.1f;
constexpr Color kUnaffordablePrice = Color::Hex(0xFE8180);
constexpr Color kUnaffordableButton{0.5f, 0.5f, 0.5f, 1};

/// Quest items and live-event items stay out of the reports.
void ReportTransaction(CurrencyType type, double change, double total, const std::string& source) {
    const std::string name = EnumName(type);
    // The choice rests on how the enum name begins: q_coral is skipped and c_fishbone is reported.
    // Renaming a currency can therefore change what analytics receives.
    if (name.starts_with("e_") || name.starts_with("q_")) return;
    RAnalytics::Economy::Transaction(type, change, total, source);
}

}  // namespace

bool EconomyManager::HasEnoughCurrency(CurrencyType type, double amount) {
    const double owned = GetCurrencyAmount(type);
    return owned >= amount || amount - owned < kForgivenShortfall;
}

bool EconomyManager::HasEnoughCurrencies(const std::vector<CurrencyAmount>& costs) {
    // An empty list of costs counts as affordable, so DecreaseCurrencies returns true for it
    // without raising an event.
    return std::ranges::all_of(
        costs, [](const CurrencyAmount& cost) { return HasEnoughCurrency(cost.currencyType, cost.currencyValue); });
}

void EconomyManager::IncreaseCurrency(CurrencyType type, double amount, const std::string& source) {
    // Energy leaves before the wallet steps, so it is neither reported nor announced as a
    // currency. Saturate keeps an amount too large for int within its range.
    if (type == CurrencyType::energy_cargocapacity) {
        OnEnergyGained.Invoke(Saturate<int>(amount));
        return;
    }
    const double total = GetCurrencyAmount(type) + amount;
    ReportTransaction(type, amount, total, source);
    Data().SetCurrencyAmount(type, total);
    EventManager::Economy::OnCurrencyIncreased.Invoke(type);
}

void EconomyManager::DecreaseCurrency(CurrencyType type, double amount, const std::string& source) {
    // The clamp absorbs the forgiven shortfall: paying 10 out of 9.95 leaves 0 and not -0.05. The
    // report still carries the full -10.
    const double remainder = std::max(0.0, GetCurrencyAmount(type) - amount);
    ReportTransaction(type, -amount, remainder, source);
    Data().SetCurrencyAmount(type, remainder);
    EventManager::Economy::OnCurrencyDecreased.Invoke(type);
}

bool EconomyManager::DecreaseCurrencies(std::vector<CurrencyAmount> costs, const std::string& source) {
    if (!HasEnoughCurrencies(costs)) return false;
    // The costs were taken by value, so a listener that changes the caller's list during an event
    // does not disturb this loop.
    for (const CurrencyAmount& cost : costs) DecreaseCurrency(cost.currencyType, cost.currencyValue, source);
    return true;
}

void EconomyManager::SetCurrencyAmount(CurrencyType type, double amount, const std::string&) {
    Data().SetCurrencyAmount(type, amount);
    EventManager::Economy::OnCurrencyIncreased.Invoke(type);
    EventManager::Economy::OnCurrencyDecreased.Invoke(type);
}

Color EconomyManager::GetCurrencyColor(CurrencyType type, double amount) {
    return HasEnoughCurrency(type, amount) ? kWhite : kUnaffordablePrice;
}

Color EconomyManager::GetButtonCurrencyColor(CurrencyType type, double amount) {
    return HasEnoughCurrency(type, amount) ? kWhite : kUnaffordableButton;
}

void EconomyManager::SetCollectedCurrency(std::shared_ptr<CollectedCurrency> collectedDrop) {
    Data().SetCollectedCurrency(std::move(collectedDrop));
}

}  // namespace zarv
