/*
 * Gives the rest of the shop static access to its saved records, configs and products, and turns
 * purchases into wallet payments. Construct fills the static pointers, and the record accessors
 * follow dataIAP without a test, so it has to run before them. Infinite keys go through one shared
 * rule that also saves ownership once it is found. Payments go through one conversion step that
 * applies the sale bonus, and a separate behaviour reports shop upgrades to analytics.
 */
#include "game/shop/store/iap_shop_manager.h"

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/vocabulary/offer_deal_grants.h"
#include "game/vocabulary/upgrade_type_event.h"

namespace zarv {

namespace {

constexpr std::string_view kGrantSource = "IAP_Shop";

/// One infinite key: where its flag is saved, the currency that holds it and the pack that sells it.
struct InfiniteKeyKind {
    // Pointers to members let InfiniteKey apply one rule to all the keys. The getter and setter
    // must belong to the same flag, otherwise ownership found for one key would be saved for
    // another.
    bool (RDataIAP::*stored)();
    void (RDataIAP::*store)(bool);
    CurrencyType currency;
    IAPNames pack;
};

constexpr InfiniteKeyKind kBottleKey{&RDataIAP::GetInfiniteBottleKey, &RDataIAP::SetInfiniteBottleKey,
                                     CurrencyType::key_bottle_infinite, IAPNames::keybottles};
constexpr InfiniteKeyKind kFishBoneKey{&RDataIAP::GetInfiniteFishBoneKey, &RDataIAP::SetInfiniteFishBoneKey,
                                       CurrencyType::key_fishbone_infinite, IAPNames::keyfishbones};
constexpr InfiniteKeyKind kShellBlueKey{&RDataIAP::GetInfiniteShellBlueKey, &RDataIAP::SetInfiniteShellBlueKey,
                                        CurrencyType::key_shell_blue_infinite, IAPNames::keyshellblues};
constexpr InfiniteKeyKind kDeepBoneKey{&RDataIAP::GetInfiniteDeepBoneKey, &RDataIAP::SetInfiniteDeepBoneKey,
                                       CurrencyType::key_deepbone_infinite, IAPNames::keydeepbones};
constexpr InfiniteKeyKind kBombKey{&RDataIAP::GetInfiniteBombKey, &RDataIAP::SetInfiniteBombKey,
                                   CurrencyType::key_bomb_infinite, IAPNames::keybombs};
constexpr InfiniteKeyKind kEsncKey{&RDataIAP::GetInfiniteEsncKey, &RDataIAP::SetInfiniteEsncKey,
                                   CurrencyType::key_esnc_infinite, IAPNames::keyesncs};

/// Owned once the flag says so, or the wallet holds the key, or the store reports its pack as bought; then for good.
bool InfiniteKey(RDataIAP& data, const InfiniteKeyKind& key) {
    // The saved flag is tested first, so once it is set neither the wallet nor the product list is
    // consulted, and a key that later leaves the wallet stays owned.
    if ((data.*key.stored)()) return true;
    const RProductContainer* products = IAPShopManager::Products();
    // A missing container or pack is no error; the wallet alone then decides.
    const RProductData* product = products ? products->GetProductData(key.pack) : nullptr;
    if (!EconomyManager::HasCurrency(key.currency) && !(product && product->purchasedBefore)) return false;
    (data.*key.store)(true);
    return true;
}

}  // namespace

// Keeps the address of the record, not a copy, so the record must outlive the calls to the static
// accessors.
void IAPShopManager::Construct(RDataIAP& data) {
    *dataIAP = &data;
    *products = productContainer;
    *globalConfigs = configs;
}

// Without assigned configs the caller gets default values. The fallback is a static local because
// a reference is returned and must stay valid after the call.
const ShopGlobalConfigs& IAPShopManager::Configs() {
    static const ShopGlobalConfigs none;
    return *globalConfigs ? **globalConfigs : none;
}

const RProductContainer* IAPShopManager::Products() {
    return products->Get();
}

ShopUpgradeData IAPShopManager::GetShopUpgradeLevel(ShopUpgradeType type) {
    return (*dataIAP)->GetShopUpgradeLevel(type);
}

void IAPShopManager::SetShopUpgradeLevel(ShopUpgradeType type, const ShopUpgradeData& data) {
    (*dataIAP)->SetShopUpgradeLevel(type, data);
}

// A currency with nothing saved yet yields a default record, so callers need no null test.
ShopFreeCurrencyData IAPShopManager::GetShopFreeCurrencyData(CurrencyType type) {
    const std::shared_ptr<ShopFreeCurrencyData> saved = (*dataIAP)->GetShopFreeCurrencyData(type);
    return saved ? *saved : ShopFreeCurrencyData{};
}

// The record is copied into a new shared object, so later changes to the caller's data do not
// reach the saved one.
void IAPShopManager::SetShopFreeCurrencyData(CurrencyType type, const ShopFreeCurrencyData& data) {
    (*dataIAP)->SetShopFreeCurrencyData(type, std::make_shared<ShopFreeCurrencyData>(data));
}

ShopTabCurrencyData IAPShopManager::GetShopTabCurrencyData(const std::string& tab) {
    return (*dataIAP)->GetShopTabCurrencyData(tab);
}

void IAPShopManager::SetShopTabCurrencyData(const std::string& tab, const ShopTabCurrencyData& data) {
    (*dataIAP)->SetShopTabCurrencyData(tab, data);
}

bool IAPShopManager::GetSpecialOfferPurchased(ShopSpecialOfferType type) {
    return (*dataIAP)->GetSpecialOfferPurchased(type);
}

void IAPShopManager::SetSpecialOfferPurchased(ShopSpecialOfferType type, bool isPurchased) {
    (*dataIAP)->SetSpecialOfferPurchased(type, isPurchased);
}

bool IAPShopManager::GetInfiniteBottleKey() {
    return InfiniteKey(**dataIAP, kBottleKey);
}

bool IAPShopManager::GetInfiniteFishBoneKey() {
    return InfiniteKey(**dataIAP, kFishBoneKey);
}

bool IAPShopManager::GetInfiniteShellBlueKey() {
    return InfiniteKey(**dataIAP, kShellBlueKey);
}

bool IAPShopManager::GetInfiniteDeepBoneKey() {
    return InfiniteKey(**dataIAP, kDeepBoneKey);
}

bool IAPShopManager::GetInfiniteBombKey() {
    return InfiniteKey(**dataIAP, kBombKey);
}

bool IAPShopManager::GetInfiniteEsncKey() {
    return InfiniteKey(**dataIAP, kEsncKey);
}

// Lists what a purchase pays without touching the wallet. Either source may be null and then adds
// nothing. A currency found in both gives two entries, which are not merged.
std::vector<CurrencyAmount> IAPShopManager::ConvertGrandDataToCurrencyAmountList(
    const RPurchaseGrantData* grantData, const std::vector<OfferDealGrant>* offerDealGrants, float bonusAmount) {
    std::vector<CurrencyAmount> amounts;
    // The bonus is a percentage on top: 50 gives a factor of 1.5, so a grant of 200 becomes 300,
    // and 0 leaves it at 200. A deal's grant of 100 stays 100 under the same bonus.
    const double factor = double(bonusAmount / 100.f + 1.f);
    if (grantData) {
        for (const RPurchaseGrant& grant : grantData->grants) {
            amounts.push_back({grant.currencyType, grant.currencyAmount * factor});
        }
    }
    if (offerDealGrants) {
        for (const OfferDealGrant& grant : *offerDealGrants) {
            amounts.push_back({grant.currencyType, grant.currencyAmount});
        }
    }
    return amounts;
}

// Pays exactly the list that the conversion returns, so a screen that shows that list agrees with
// the wallet. Entries are credited one by one, product grants first.
void IAPShopManager::GrantUser(const RPurchaseGrantData* grantData, const std::vector<OfferDealGrant>* offerDealGrants,
                               float bonusAmount) {
    for (const CurrencyAmount& amount : ConvertGrandDataToCurrencyAmountList(grantData, offerDealGrants, bonusAmount))
        EconomyManager::IncreaseCurrency(amount.currencyType, amount.currencyValue, std::string(kGrantSource));
}

void IAPRAnalytics::OnCreate() {
    EventManager::IAPShop::OnIAPShopUpgradePurchased.Add(this, &IAPRAnalytics::OnIAPShopUpgradePurchased);
}

// The event carries just the type, and level and value are read back from the saved record. An
// upgrade must therefore be saved before the event is raised, or the report would carry the
// previous level.
void IAPRAnalytics::OnIAPShopUpgradePurchased(ShopUpgradeType type) {
    const ShopUpgradeData saved = IAPShopManager::GetShopUpgradeLevel(type);
    RAnalytics::UpgradeInfo::UpgradeMade(UpgradeTypeEvent::IAPShop, type, saved.level, saved.value);
}

}  // namespace zarv
