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

/// Owned once the flag says so, or the wallet holds the key, or the store reports its pack as bought; then for good.
bool InfiniteKey(bool stored, CurrencyType currency, IAPNames pack, void (RDataIAP::*store)(bool), RDataIAP& data) {
    if (stored) return true;
    const RProductContainer* products = IAPShopManager::Products();
    const RProductData* product = products ? products->GetProductData(pack) : nullptr;
    if (!EconomyManager::HasCurrency(currency) && !(product && product->purchasedBefore)) return false;
    (data.*store)(true);
    return true;
}

}  // namespace

void IAPShopManager::Construct(RDataIAP& data) {
    *dataIAP = &data;
    *products = productContainer;
    *globalConfigs = configs;
}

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

ShopFreeCurrencyData IAPShopManager::GetShopFreeCurrencyData(CurrencyType type) {
    const std::shared_ptr<ShopFreeCurrencyData> saved = (*dataIAP)->GetShopFreeCurrencyData(type);
    return saved ? *saved : ShopFreeCurrencyData{};
}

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
    RDataIAP& data = **dataIAP;
    return InfiniteKey(data.GetInfiniteBottleKey(), CurrencyType::key_bottle_infinite, IAPNames::keybottles,
                       &RDataIAP::SetInfiniteBottleKey, data);
}

bool IAPShopManager::GetInfiniteFishBoneKey() {
    RDataIAP& data = **dataIAP;
    return InfiniteKey(data.GetInfiniteFishBoneKey(), CurrencyType::key_fishbone_infinite, IAPNames::keyfishbones,
                       &RDataIAP::SetInfiniteFishBoneKey, data);
}

bool IAPShopManager::GetInfiniteShellBlueKey() {
    RDataIAP& data = **dataIAP;
    return InfiniteKey(data.GetInfiniteShellBlueKey(), CurrencyType::key_shell_blue_infinite, IAPNames::keyshellblues,
                       &RDataIAP::SetInfiniteShellBlueKey, data);
}

bool IAPShopManager::GetInfiniteDeepBoneKey() {
    RDataIAP& data = **dataIAP;
    return InfiniteKey(data.GetInfiniteDeepBoneKey(), CurrencyType::key_deepbone_infinite, IAPNames::keydeepbones,
                       &RDataIAP::SetInfiniteDeepBoneKey, data);
}

bool IAPShopManager::GetInfiniteBombKey() {
    RDataIAP& data = **dataIAP;
    return InfiniteKey(data.GetInfiniteBombKey(), CurrencyType::key_bomb_infinite, IAPNames::keybombs,
                       &RDataIAP::SetInfiniteBombKey, data);
}

bool IAPShopManager::GetInfiniteEsncKey() {
    RDataIAP& data = **dataIAP;
    return InfiniteKey(data.GetInfiniteEsncKey(), CurrencyType::key_esnc_infinite, IAPNames::keyesncs,
                       &RDataIAP::SetInfiniteEsncKey, data);
}

std::vector<CurrencyAmount> IAPShopManager::ConvertGrandDataToCurrencyAmountList(
    const RPurchaseGrantData* grantData, const std::vector<OfferDealGrant>* offerDealGrants, float bonusAmount) {
    std::vector<CurrencyAmount> amounts;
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

void IAPShopManager::GrantUser(const RPurchaseGrantData* grantData, const std::vector<OfferDealGrant>* offerDealGrants,
                               float bonusAmount) {
    for (const CurrencyAmount& amount : ConvertGrandDataToCurrencyAmountList(grantData, offerDealGrants, bonusAmount))
        EconomyManager::IncreaseCurrency(amount.currencyType, amount.currencyValue, std::string(kGrantSource));
}

void IAPRAnalytics::OnCreate() {
    EventManager::IAPShop::OnIAPShopUpgradePurchased.Add(this, &IAPRAnalytics::OnIAPShopUpgradePurchased);
}

void IAPRAnalytics::OnIAPShopUpgradePurchased(ShopUpgradeType type) {
    const ShopUpgradeData saved = IAPShopManager::GetShopUpgradeLevel(type);
    RAnalytics::UpgradeInfo::UpgradeMade(UpgradeTypeEvent::IAPShop, type, saved.level, saved.value);
}

}  // namespace zarv
