/*
 * Starts a farm's products, keeps them in step with what the player has opened or reached, and
 * saves them. Construct launches Initialize, which loads the remote record and then the saved one,
 * checks the conditions and calls the subclass's CreateProducts. Plain factories make a product
 * per opened currency and try again when a currency increases; levelled ones replace their
 * products when the player reaches the next requirement. Products work on copies of the saved
 * entries, so their changes reach storage through SaveRData, which runs after a collection, on
 * pause, on quit and after a level-up.
 */
#include "game/buildings/farmfactory/farm_factory.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/player_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/nodes/level_waits.h"
#include "game/vocabulary/shop.h"

namespace zarv {

namespace {

/// Made from the start, whatever the shop has opened.
constexpr CurrencyType kAlwaysOpened[] = {CurrencyType::c_fishbone, CurrencyType::c_shell_blue,
                                          CurrencyType::c_pearl,    CurrencyType::c_shell_blue_exchange,
                                          CurrencyType::c_energy,   CurrencyType::energy_cargocapacity};

}  // namespace

void FarmFactory::Describe(Fields& fields) {
    fields("prefabFarmCurrency", _prefabFarmCurrency)("ConditionHandler", conditionHandler);
}

void FarmFactory::Construct(RDataFarmFactory& farmFactories, RDataIAP& iap) {
    rDataFarmFactory = farmFactories;
    rDataIAP = iap;
    Run(Initialize());
}

// Can run twice: if the conditions are not met it subscribes to them and ends, and OnConditionsMet
// starts it again from the top. onSystemActive is already set by then, while onRunning waits for
// CreateProducts to succeed. Without a condition handler the conditions count as met.
Task<> FarmFactory::Initialize() {
    co_await WaitForSystemUpAndRunning();
    GetComponents();
    if (!LoadRemote() || !LoadRData()) co_return;
    onSystemActive = true;
    bool met = true;
    if (conditionHandler) met = co_await conditionHandler->DidConditionPassed();
    if (!met) {
        conditionHandler->OnConditionsMet.Remove(this, &FarmFactory::OnConditionsMet);
        conditionHandler->OnConditionsMet.Add(this, &FarmFactory::OnConditionsMet);
        co_return;
    }
    if (conditionHandler) conditionHandler->OnConditionsMet.Remove(this, &FarmFactory::OnConditionsMet);
    if (!CreateProducts()) co_return;
    onRunning = true;
    EventManager::Economy::OnCurrencyIncreased.Add(this, &FarmFactory::Economy_OnCurrencyIncreased);
}

void FarmFactory::GetComponents() {
    if (!conditionHandler) conditionHandler = GetObject().FindInChildren<IConditionHandler>(Search::IncludeInactive);
}

void FarmFactory::OnConditionsMet() {
    if (onRunning) return;
    Run(Initialize());
    RAnalytics::Farm::FarmOpened(RData->type);
}

bool FarmFactory::LoadRData() {
    if (!rDataFarmFactory) return false;
    // May leave RData null, which is why DidUnlocked and SaveRData test it.
    RData = rDataFarmFactory->GetFarmFactoryRData(Type());
    return RData != nullptr;
}

// An entry gets its offlineTime when GetRData stamps it for saving, so a time on the first entry
// shows that its product has run.
bool FarmFactory::DidUnlocked() const {
    return RData && RData->products && !RData->products->empty() && RData->products->front().offlineTime.has_value();
}

bool FarmFactory::CreateProduct(const FarmCurrencyRemote& remote, std::shared_ptr<FarmCurrencyRData> record) {
    auto& product = Instantiate(_prefabFarmCurrency, *this).Require<DefaultFarmCurrency>();
    if (!product.Initialize(remote, std::move(record))) return false;
    // Subscribed and listed after a successful start, so a product that fails does not appear in
    // currencies.
    product.OnCollected.Add(this, &FarmFactory::OnProductCollected);
    currencies.emplace_back(product);
    return true;
}

std::shared_ptr<FarmCurrencyRData> FarmFactory::FindRDataForProduct(CurrencyType type) const {
    for (const FarmCurrencyRData& saved : *RData->products) {
        if (saved.type == type) return std::make_shared<FarmCurrencyRData>(saved);
    }
    return std::make_shared<FarmCurrencyRData>();
}

// The fixed list is checked first, so those currencies pass even without shop data. Others must be
// among the opened currencies of the Level1 or Level2 shop tab.
bool FarmFactory::Hard_IsThisCurrencyOpened(CurrencyType type) const {
    if (std::ranges::find(kAlwaysOpened, type) != std::end(kAlwaysOpened)) return true;
    if (!rDataIAP) return false;
    for (const ShopTabsType tab : {ShopTabsType::Level1, ShopTabsType::Level2}) {
        const ShopTabCurrencyData opened = rDataIAP->GetShopTabCurrencyData(std::string(EnumName(tab)));
        if (opened.openedCurrencies &&
            std::ranges::find(*opened.openedCurrencies, type) != opened.openedCurrencies->end()) {
            return true;
        }
    }
    return false;
}

void FarmFactory::ResetProducts() {
    for (const Ref<DefaultFarmCurrency>& product : currencies) {
        if (!product) continue;
        product->GetObject().SetActive(false);
        Destroy(product->GetObject());
    }
    currencies.clear();
    // The replacements must not find the old entries: they would start with the old amounts, and
    // TransferProducts would add the same amounts again, turning 30 into 60.
    RData->products->clear();
}

void FarmFactory::SaveRData() {
    // The type starts as Null, so a factory that has read no remote record writes nothing.
    if (!rDataFarmFactory || !RData || RData->type == FarmFactoryType::Null) return;
    std::map<CurrencyType, FarmCurrencyRData*> saved;
    // try_emplace keeps the first of two entries with the same currency, the one
    // FindRDataForProduct also picks.
    for (FarmCurrencyRData& entry : *RData->products) saved.try_emplace(entry.type, &entry);
    // Products are matched by their currency: the list of another level or another remote lists them otherwise.
    std::vector<FarmCurrencyRData> appended;
    for (const Ref<DefaultFarmCurrency>& product : currencies) {
        if (!product || !product->OnRunning()) continue;
        const FarmCurrencyRData& record = product->GetRData();
        if (auto found = saved.find(record.type); found != saved.end()) {
            found->second->currentProduction = record.currentProduction;
            found->second->generatorTimeRemaining = record.generatorTimeRemaining;
            found->second->offlineTime = record.offlineTime;
        } else {
            // Held back until the loop ends, because inserting could reallocate the list and leave
            // the pointers in saved dangling.
            appended.push_back(record);
        }
    }
    RData->products->insert(RData->products->end(), appended.begin(), appended.end());
    rDataFarmFactory->SetFarmFactoryRData(*RData);
}

void FarmFactory::OnPause(bool paused) {
    if (!paused) {
        // Refreshes the factory's own record from the repository; the products keep their records
        // and timers.
        if (onRunning) LoadRData();
    } else if (onRunning) {
        SaveRData();
    }
}

void FarmFactory::OnFocus(bool focused) {
    OnPause(!focused);
}

void FarmFactory::OnDestroy() {
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    Dispose();
}

bool FarmFactoryDefault::LoadRemote() {
    const std::optional<FarmFactoryDefaultRemote> read = ReadRemote();
    if (!read) return false;
    Remote = *read;
    RData->type = Type();
    return Remote.isActive;
}

bool FarmFactoryDefault::CanCreateProducts() const {
    return !_prefabFarmCurrency.Address().empty() && !Remote.products.empty();
}

// Can be repeated: currencies already made or not yet opened are skipped. A pass that makes
// nothing still returns true, so the factory runs and waits for a currency to open.
bool FarmFactoryDefault::CreateProducts() {
    if (!CanCreateProducts()) return false;
    for (const FarmCurrencyRemote& product : Remote.products) {
        if (!IsValidForCreate(product.type)) continue;
        if (!CreateProduct(product, FindRDataForProduct(product.type))) return false;
    }
    OnCurrencyCreated.Invoke();
    return true;
}

bool FarmFactoryDefault::IsValidForCreate(CurrencyType type) const {
    const bool listed = std::ranges::find(Remote.products, type, &FarmCurrencyRemote::type) != Remote.products.end();
    const bool made = std::ranges::any_of(currencies, [type](const Ref<DefaultFarmCurrency>& product) {
        return product && product->Remote.type == type;
    });
    return listed && currencies.size() < Remote.products.size() && !made && Hard_IsThisCurrencyOpened(type);
}

void FarmFactoryDefault::Economy_OnCurrencyIncreased(CurrencyType type) {
    if (IsValidForCreate(type)) CreateProducts();
}

std::optional<FarmFactoryDefaultRemote> BottleFarmFactory::ReadRemote() const {
    return RemoteManager::GetBottleFarmRemote<FarmFactoryDefaultRemote>();
}

std::optional<FarmFactoryDefaultRemote> EnergyFarmFactory::ReadRemote() const {
    return RemoteManager::GetEnergyFarmRemote<FarmFactoryDefaultRemote>();
}

std::optional<FarmFactoryDefaultRemote> ShellFarmFactory::ReadRemote() const {
    return RemoteManager::GetShellFarmRemote<FarmFactoryDefaultRemote>();
}

bool FarmFactoryLevelable::IsValid() const {
    return !_prefabFarmCurrency.Address().empty() && level < std::ssize(Remote.levelSpecificProducts);
}

bool FarmFactoryLevelable::CreateProducts() {
    // level is still 0 on the first call, so this checks that there is at least one level;
    // CalculateLevel then picks a valid index.
    if (!IsValid()) return false;
    EventManager::Player::OnLevelIncreased.Remove(this, &FarmFactoryLevelable::OnLevelIncreased);
    EventManager::Player::OnLevelIncreased.Add(this, &FarmFactoryLevelable::OnLevelIncreased);
    CalculateLevel();
    return CreateProductsForLevel();
}

// Counts the requirements already met and turns the count into an index, which works when they are
// listed in ascending order. With 5, 10 and 15, player level 12 meets 2 and gives level 1; player
// level 3 meets none, and -1 is raised to 0.
void FarmFactoryLevelable::CalculateLevel() {
    const int shown = ExperienceManager::GetShowingLevel();
    const auto reached =
        std::ranges::count_if(Remote.levelSpecificProducts,
                              [shown](const LevelSpecificProducts& entry) { return entry.requirmentLevel <= shown; });
    level =
        std::max(std::min(static_cast<int>(reached) - 1, static_cast<int>(Remote.levelSpecificProducts.size()) - 1), 0);
}

bool FarmFactoryLevelable::CreateProductsForLevel() {
    for (const FarmCurrencyRemote& product : Remote.levelSpecificProducts[level].products) {
        if (!CreateProduct(product, FindRDataForProduct(product.type))) return false;
    }
    return true;
}

// Takes at most one level per event, once the next entry's requirement is met: with 5, 10 and 15
// at level 0, player level 10 moves to level 1. The amounts are read before LevelUp because it
// destroys the old products and clears their entries, and the save comes last so that it stores
// the transferred amounts.
void FarmFactoryLevelable::OnLevelIncreased() {
    const int last = static_cast<int>(Remote.levelSpecificProducts.size()) - 1;
    if (!OnRunning() || IsMaxLevel() || level >= last) return;
    if (ExperienceManager::GetShowingLevel() < Remote.levelSpecificProducts[level + 1].requirmentLevel) return;
    const ProductAmounts before = GetCurrencyProducts();
    if (!LevelUp()) return;
    TransferProducts(before);
    SaveRData();
}

FarmFactoryLevelable::ProductAmounts FarmFactoryLevelable::GetCurrencyProducts() const {
    ProductAmounts amounts;
    for (const Ref<DefaultFarmCurrency>& product : currencies) {
        if (product) amounts.emplace_back(product->Remote.type, product->RData->currentProduction);
    }
    return amounts;
}

bool FarmFactoryLevelable::LevelUp() {
    ++level;
    if (!IsValid()) return false;
    ResetProducts();
    CreateProductsForLevel();
    OnLevelUp.Invoke();
    RAnalytics::Farm::PearlFarmUpdated(level + 1);
    return true;
}

void FarmFactoryLevelable::TransferProducts(const ProductAmounts& before) {
    for (const Ref<DefaultFarmCurrency>& product : currencies) {
        const auto carried = std::ranges::find(before, product->Remote.type, &ProductAmounts::value_type::first);
        if (carried != before.end()) product->RData->currentProduction += carried->second;
    }
}

// False until the factory runs, as level is not settled before CalculateLevel.
bool FarmFactoryLevelable::IsMaxLevel() const {
    return hasRemote && OnRunning() && level >= std::ssize(Remote.levelSpecificProducts) - 1;
}

int FarmFactoryLevelable::NextRequirmentLevel() const {
    if (!hasRemote || !OnRunning() || level >= std::ssize(Remote.levelSpecificProducts)) return 0;
    // The last level has no next entry, so its own requirement is given: with 5, 10 and 15, level
    // 1 gives 15 and level 2 gives 15 too.
    return Remote.levelSpecificProducts[IsMaxLevel() ? level : level + 1].requirmentLevel;
}

void FarmFactoryLevelable::Dispose() {
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
}

void PearlFarmFactory::Describe(Fields& fields) {
    FarmFactoryLevelable::Describe(fields);
    fields("waitUntilLevelUpHUD", _waitUntilLevelUpHUD);
}

bool PearlFarmFactory::LoadRemote() {
    const std::optional<FarmFactoryLevelableRemote> read =
        RemoteManager::GetPearlFarmRemote<FarmFactoryLevelableRemote>();
    if (!read) return false;
    // Refused here because front() below and the level index need at least one entry.
    if (read->levelSpecificProducts.empty()) {
        Log::Warning("PearlFarmFactory: the remote record lists no levels, so the factory stays dormant");
        return false;
    }
    Remote = *read;
    hasRemote = true;
    RData->type = Type();
    const int first = Remote.levelSpecificProducts.front().requirmentLevel;
    if (_waitUntilLevelUpHUD) _waitUntilLevelUpHUD->targetLevel = first;
    // Initialize loads the remote record before it asks for the conditions, so the overridden
    // requirement is in place for that check.
    if (conditionHandler) conditionHandler->OverrideRequirmentLevel(first);
    return Remote.isActive;
}

}  // namespace zarv
