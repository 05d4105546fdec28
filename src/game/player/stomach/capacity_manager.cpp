/*
 * Keeps one static stomach: a list of batches, the sums and units derived from it, and a maximum
 * read from the cargo stat. Eating adds a batch, bots and energy cells take units out, and a sale
 * or a death empties it. Adding or taking batches ends in `UpdateCollectedDrops`, which recounts
 * from the list, stores the result and then announces it to listeners such as the display. That
 * recount leaves the full flag alone, so `AddCapacityAmount`, `ReloadMaxCapacity` and `Empty` have
 * to set it.
 */
#include "game/player/stomach/capacity_manager.h"

#include "engine/async/wait.h"
#include "engine/core/numbers.h"
#include "engine/core/static.h"
#include "game/app/bridges/tracked_readings.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/widgets/collection_updater.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/stat_value.h"
#include "game/player/stomach/carriage_split.h"

namespace zarv {

namespace {

constexpr double kMostIconsPerCurrency = 15;
constexpr int kCapacityOfWhatSurvivesDeath = 1;
constexpr std::string_view kSaleSource = "SellBase";

struct Stomach {
    int currentCapacity = 0;
    /// Until the stat has been read.
    int maxCapacity = 10;
    bool isFullCapacity = false;
    std::vector<CurrencyAmount> drops;
    /// Shared with the save.
    SharedList<Carriage> carriages = NewList<Carriage>();
};

Static<Stomach> stomach;
Static<int> lastRefused;

}  // namespace

void CapacityManager::Construct(CollectionUpdater& icons) {
    collectionUpdater = icons;
    EventManager::Upgrade::OnStatUpdated.Add(this, &CapacityManager::OnStatIncreased);
    EventManager::Economy::OnSellAllDrops.Add(this, &CapacityManager::OnSellAllDrops);
    // The state is static and outlives a component, so what an earlier one left is cleared here;
    // `Init` fills it again a frame later.
    stomach->drops.clear();
    stomach->currentCapacity = 0;
    Run(Init());
}

Task<> CapacityManager::Init() {
    co_await NextFrame();
    stomach->carriages = EconomyManager::GetCarriage();
    const std::shared_ptr<CollectedCurrency> saved = EconomyManager::GetCollectedCurrency();
    stomach->drops = saved->currencyDrops;
    stomach->currentCapacity = saved->capacity;
    // Needs the saved count in place, because the full flag comes from comparing it with the new
    // maximum.
    ReloadMaxCapacity();
    co_await WaitEndOfFrame();
    UpdateCollectedDrops();
}

int CapacityManager::CurrentCapacity() {
    return stomach->currentCapacity;
}

int CapacityManager::MaxCapacity() {
    return stomach->maxCapacity;
}

bool CapacityManager::IsFullCapacity() {
    return stomach->isFullCapacity;
}

const std::vector<CurrencyAmount>& CapacityManager::Drops() {
    return stomach->drops;
}

const std::vector<Carriage>& CapacityManager::Carriages() {
    return *stomach->carriages;
}

double CapacityManager::GetCurrencyByType(CurrencyType type) {
    const std::vector<CurrencyAmount> sums = SumDrops(Carriages());
    const auto sum = std::ranges::find(sums, type, &CurrencyAmount::currencyType);
    return sum == sums.end() ? 0 : sum->currencyValue;
}

// With 143 of 150 units in use, a catch of 7 fits and one of 10 is refused. The event's flag tells
// whether even an empty stomach would be too small: false for that 10, true for a catch of 200.
// The refused size is stored before the event, since `UICapacity` reads it while handling it.
bool CapacityManager::HasEnoughCapacity(int capacity) {
    if (capacity <= MaxCapacity() - CurrentCapacity()) return true;
    *lastRefused = capacity;
    EventManager::Economy::OnNoSpace.Invoke(MaxCapacity() < capacity);
    return false;
}

int CapacityManager::LastRefusedCapacity() {
    return *lastRefused;
}

void CapacityManager::AddDrop(std::vector<CurrencyAmount> currencyDrops, int capacity) {
    stomach->carriages->push_back({std::move(currencyDrops), capacity});
    AddCapacityAmount(capacity);
    UpdateCollectedDrops();
}

// Clamps the count to between 0 and the maximum and sets the full flag from it. Adding 10 to 143
// of 150 gives 150 and full; `AddDrop` then recounts to 153, and the flag stays true.
void CapacityManager::AddCapacityAmount(int amount) {
    stomach->currentCapacity = std::max(0, std::min(CurrentCapacity() + amount, MaxCapacity()));
    stomach->isFullCapacity = CurrentCapacity() >= MaxCapacity();
}

bool CapacityManager::CanCarriageTransferrable() {
    return TotalCapacity(Carriages()) > 0;
}

std::vector<Carriage> CapacityManager::TransferCarriage(int capacity) {
    std::vector<Carriage> taken = TakeSmallestBatches(*stomach->carriages, capacity);
    // Subtracts what was really taken, which is less than `capacity` when the stomach holds less.
    AddCapacityAmount(-TotalCapacity(taken));
    UpdateCollectedDrops();
    return taken;
}

std::vector<CurrencyAmount> CapacityManager::GetCurrencyAmountsByCapacity(int capacity) {
    const std::vector<Carriage> taken = TakeOldestBatches(*stomach->carriages, capacity);
    AddCapacityAmount(-TotalCapacity(taken));
    UpdateCollectedDrops();

    // The batches' drops are joined, not summed, so a currency found in two batches is listed
    // twice.
    std::vector<CurrencyAmount> amounts;
    for (const Carriage& batch : taken) std::ranges::copy(batch.currencyDrops, std::back_inserter(amounts));
    return amounts;
}

// Not a coroutine: the units leave the stomach at the call, before the task is awaited.
Task<std::vector<CurrencyAmount>> CapacityManager::GetCurrencyAmountsByCapacityAsync(int capacity) {
    return Completed(GetCurrencyAmountsByCapacity(capacity));
}

void CapacityManager::ReloadMaxCapacity() {
    *StomachReading::maxCapacity = stomach->maxCapacity = Saturate<int>(StatValue(StatName::CargoCapacity));
    stomach->isFullCapacity = CurrentCapacity() >= MaxCapacity();
    Announce();
}

void CapacityManager::OnStatIncreased(StatName stat) {
    if (stat == StatName::CargoCapacity) ReloadMaxCapacity();
}

void CapacityManager::RemoveAllItems() {
    if (CurrentCapacity() < 1) return;
    // A copy, because `Empty` sets the listed sums to 0.
    std::vector<CurrencyAmount> kept = Drops();
    std::erase_if(kept,
                  [](const CurrencyAmount& drop) { return !CurrencyManager::IsCanBeNotDropped(drop.currencyType); });
    Empty();
    if (!kept.empty()) AddDrop(std::move(kept), kCapacityOfWhatSurvivesDeath);
    Announce();
    EventManager::Tutorial::OnInBase.Invoke();
}

void CapacityManager::OnSellAllDrops(Vec3 sellPosition) {
    if (CurrentCapacity() < 1) return;
    // Emptied first: whoever hears of the payment may save, and must not save the load along with its price.
    const std::vector<CurrencyAmount> sold = Drops();
    Empty();
    for (const auto& [type, amount] : sold) {
        if (amount <= 0) continue;
        // Shows one icon for each started unit, up to the limit: 2.5 gives three icons, 40 gives
        // 15. The payment below is still the full amount.
        for (int icon = 0; icon < std::min(amount, kMostIconsPerCurrency); ++icon) {
            collectionUpdater->CollectWithAnimation(sellPosition, true, type);
        }
        EconomyManager::IncreaseCurrency(type, amount, std::string(kSaleSource));
    }
    Announce();
    EventManager::Tutorial::OnInBase.Invoke();
}

void CapacityManager::UpdateCollectedDrops() {
    stomach->drops = SumDrops(Carriages());
    stomach->currentCapacity = TotalCapacity(Carriages());
    Store();
    Announce();
}

/// The sums stay listed, at 0, until the next batch.
void CapacityManager::Empty() {
    for (CurrencyAmount& drop : stomach->drops) drop.currencyValue = 0;
    stomach->currentCapacity = 0;
    stomach->isFullCapacity = false;
    // A new list instead of a cleared one, so whoever still holds the old list keeps its batches;
    // `Store` must follow to hand the new list to the save.
    stomach->carriages = NewList<Carriage>();
    Store();
}

void CapacityManager::Store() {
    EconomyManager::SetCollectedCurrency(std::make_shared<CollectedCurrency>(Drops(), CurrentCapacity()));
    EconomyManager::SetCarriage(stomach->carriages);
}

void CapacityManager::Announce() {
    EventManager::Economy::OnCapacityUpdated.Invoke(Drops(), CurrentCapacity());
    EventManager::Economy::OnToggleFullCapacity.Invoke(IsFullCapacity());
}

}  // namespace zarv
