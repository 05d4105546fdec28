/*
 * Serves the shop's purchase state from the IAP part of the player model, which is created on
 * first use. Upgrades, opened tabs, special offers, infinite keys and delivered transactions live
 * there, while free currency data stays in the key-value repository. The delivery methods are
 * static and reach storage through its singleton, so they need no repository instance. Old
 * preferences come in through CopyDataToStorage, and HasKey tells whether there are any.
 */
#include "game/persistence/repositories/r_data_iap.h"

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Despite their names, the SUFFIX constants stand in front of an enum name, while the three
// INFINITE keys are used whole. Saved preferences hold these strings, so the spelling has to stay.
constexpr const char* KEY_SUFFIX_UPGRADE = "IAP_UPGRADE_";
constexpr const char* KEY_SUFFIX_TAB_OPENEDCURRENCIES = "IAP_TAB_OPENEDCURRENCIES_";
constexpr const char* KEY_SUFFIX_SPECIAL_OFFER = "IAP_SPECIAL_OFFER_";
constexpr const char* KEY_INFINITE_BOTTLEKEY = "IAP_INFINITE_BOTTLEKEY";
constexpr const char* KEY_INFINITE_FISHBONEKEY = "IAP_INFINITE_FISHBONEKEY";
constexpr const char* KEY_INFINITE_SHELLBLUEKEY = "IAP_INFINITE_SHELLBLUEKEY";
constexpr const char* KEY_SUFFIX_FREECURRENCY = "IAP_FREE_CURRENCY_";

// The reference leads into the player model, so whatever is written through it is stored.
IAPData& Shop() {
    return Ensure(RStorage::Instance().PlayerDataModel->IAPData);
}

// The number of transactions remembered, which bounds the growth of the save.
constexpr std::size_t kDeliveredKept = 256;

IAPInfiniteKeys& Keys() {
    return Ensure(Shop().InfiniteKeys);
}

}  // namespace

bool RDataIAP::WasDelivered(const std::string& transaction) {
    const auto& delivered = Ensured(Shop().DeliveredPurchases);
    // An id is known only while it stays in the kept list; one dropped from the front reads as not
    // delivered.
    return std::ranges::find(*delivered, transaction) != delivered->end();
}

void RDataIAP::MarkDelivered(const std::string& transaction) {
    // Empty ids are not recorded. Skipping a known id keeps duplicates out, so a repeat does not
    // push an older transaction off the list.
    if (transaction.empty() || WasDelivered(transaction)) return;
    auto& delivered = *Ensured(Shop().DeliveredPurchases);
    delivered.push_back(transaction);
    // New ids join at the back, so the front is the oldest. With 256 kept, the next one makes 257
    // and the erase returns to 256; one removal is enough because a call adds one entry.
    if (delivered.size() > kDeliveredKept) delivered.erase(delivered.begin());
}

ShopUpgradeData RDataIAP::GetShopUpgradeLevel(ShopUpgradeType type) {
    const auto saved = ValueOf(Shop().IAPUpgradeData, &IAPUpgradeData::iapUpgradeType, type);
    return {saved.level, saved.value};
}

void RDataIAP::SetShopUpgradeLevel(ShopUpgradeType type, const ShopUpgradeData& data) {
    // The type goes into the record itself, because Store learns the key only through the member
    // pointer.
    Store(Shop().IAPUpgradeData, &IAPUpgradeData::iapUpgradeType, {type, data.level, data.value});
}

ShopTabCurrencyData RDataIAP::GetShopTabCurrencyData(const std::string& tabName) {
    auto* tab = FindBy(Shop().OpenedTabs, &TabCurrencyData::tabName, tabName);
    // A tab without a record gives a default result that is not tied to storage; it has to be
    // passed to SetShopTabCurrencyData to be kept.
    return tab ? ShopTabCurrencyData{Ensured(tab->openedCurrencies)} : ShopTabCurrencyData{};
}

void RDataIAP::SetShopTabCurrencyData(const std::string& tabName, const ShopTabCurrencyData& data) {
    Store(Shop().OpenedTabs, &TabCurrencyData::tabName, {tabName, data.openedCurrencies});
}

bool RDataIAP::GetSpecialOfferPurchased(ShopSpecialOfferType type) {
    return ValueOf(Shop().SpecialOffers, &IAPSpecialOfferData::iapSpecialOfferType, type).isPurchased;
}

void RDataIAP::SetSpecialOfferPurchased(ShopSpecialOfferType type, bool isPurchased) {
    Store(Shop().SpecialOffers, &IAPSpecialOfferData::iapSpecialOfferType, {type, isPurchased});
}

bool RDataIAP::GetInfiniteBottleKey() {
    return Keys().infiniteBottleKey;
}

void RDataIAP::SetInfiniteBottleKey(bool isOwned) {
    Keys().infiniteBottleKey = isOwned;
}

bool RDataIAP::GetInfiniteFishBoneKey() {
    return Keys().infiniteFishBoneKey;
}

void RDataIAP::SetInfiniteFishBoneKey(bool isOwned) {
    Keys().infiniteFishBoneKey = isOwned;
}

bool RDataIAP::GetInfiniteShellBlueKey() {
    return Keys().infiniteShellBlueKey;
}

void RDataIAP::SetInfiniteShellBlueKey(bool isOwned) {
    Keys().infiniteShellBlueKey = isOwned;
}

// The old preferences have no key for this flag, so CopyDataToStorage leaves it alone; the same
// holds for the bomb and esnc keys.
bool RDataIAP::GetInfiniteDeepBoneKey() {
    return Keys().infiniteDeepBoneKey;
}

void RDataIAP::SetInfiniteDeepBoneKey(bool isOwned) {
    Keys().infiniteDeepBoneKey = isOwned;
}

bool RDataIAP::GetInfiniteBombKey() {
    return Keys().infiniteBombKey;
}

void RDataIAP::SetInfiniteBombKey(bool isOwned) {
    Keys().infiniteBombKey = isOwned;
}

bool RDataIAP::GetInfiniteEsncKey() {
    return Keys().infiniteEsncKey;
}

void RDataIAP::SetInfiniteEsncKey(bool isOwned) {
    Keys().infiniteEsncKey = isOwned;
}

std::shared_ptr<ShopFreeCurrencyData> RDataIAP::GetShopFreeCurrencyData(CurrencyType type) {
    // The new object is the fallback for a currency with nothing saved.
    return repository.Get(KeyOf(KEY_SUFFIX_FREECURRENCY, type), std::make_shared<ShopFreeCurrencyData>());
}

void RDataIAP::SetShopFreeCurrencyData(CurrencyType type, std::shared_ptr<ShopFreeCurrencyData> data) {
    repository.Set(KeyOf(KEY_SUFFIX_FREECURRENCY, type), std::move(data));
}

void RDataIAP::CopyDataToStorage() {
    // Each pair holds an enum member and its old key: the key drives the read, the member the
    // write.
    for (const auto& [type, key] : LegacyKeys<ShopUpgradeType>(KEY_SUFFIX_UPGRADE)) {
        SetShopUpgradeLevel(type, *repository.GetLegacy<ShopUpgradeData>(key));
    }
    for (const auto& [tab, key] : LegacyKeys<ShopTabsType>(KEY_SUFFIX_TAB_OPENEDCURRENCIES)) {
        // Old keys name a tab by enum member, while storage finds it by string. The member's name
        // becomes the tab name, so callers have to use the same spelling.
        SetShopTabCurrencyData(EnumName(tab), *repository.GetLegacy<ShopTabCurrencyData>(key));
    }
    for (const auto& [type, key] : LegacyKeys<ShopSpecialOfferType>(KEY_SUFFIX_SPECIAL_OFFER)) {
        // The offer is a bare bool and is read with Get, unlike the structured records above.
        SetSpecialOfferPurchased(type, repository.Get(key, false));
    }
    CopyIfExists(KEY_INFINITE_BOTTLEKEY, Keys().infiniteBottleKey);
    CopyIfExists(KEY_INFINITE_FISHBONEKEY, Keys().infiniteFishBoneKey);
    CopyIfExists(KEY_INFINITE_SHELLBLUEKEY, Keys().infiniteShellBlueKey);
}

// This has to cover the same keys that CopyDataToStorage reads; a key added only there would not
// count as old data on its own. One match is enough.
bool RDataIAP::HasKey() {
    return !LegacyKeys<ShopUpgradeType>(KEY_SUFFIX_UPGRADE).empty() ||
           !LegacyKeys<ShopTabsType>(KEY_SUFFIX_TAB_OPENEDCURRENCIES).empty() ||
           !LegacyKeys<ShopSpecialOfferType>(KEY_SUFFIX_SPECIAL_OFFER).empty() ||
           AnyExists({KEY_INFINITE_BOTTLEKEY, KEY_INFINITE_FISHBONEKEY, KEY_INFINITE_SHELLBLUEKEY});
}

}  // namespace zarv::inline GAME::inline DAL
