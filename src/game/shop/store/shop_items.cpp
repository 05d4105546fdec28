/*
 * Fills in and sells the shop's items: products for money, packs for another currency, a free gift
 * with a cooldown, a special offer and upgrades. InitialiseUI sets an item up from its data and
 * from the offer manager, and UpdateUI refreshes the parts that can change. A click reaches
 * OnPurchased, which starts a purchase, asks for confirmation through an event or hands out the
 * gift at once. Rewards and prices go through IAPShopManager and EconomyManager, and events then
 * announce the result. The free gift and the upgrades also store their state through
 * IAPShopManager.
 */
#include "game/shop/store/shop_items.h"

#include <algorithm>
#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/scene/object.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/panel/upgrade_texts.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/hud/popups/global_reward_info.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/purchase/subscription_system.h"
#include "game/shop/store/iap_free_currency_ad_handler.h"
#include "game/shop/store/iap_shop_manager.h"
#include "game/shop/store/offer_manager.h"

namespace zarv {

namespace {

constexpr std::string_view kSource = "IAP_Shop";

std::string Amount(double amount, int decimals) {
    return ToCurrencyFormat(amount, decimals, 0);
}

bool IsInfiniteKey(CurrencyType type) {
    using enum CurrencyType;
    return type == key_fishbone_infinite || type == key_shell_blue_infinite || type == key_bottle_infinite ||
           type == key_deepbone_infinite || type == key_bomb_infinite || type == key_esnc_infinite;
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<Text>& text, bool active) {
    if (text) text->GetObject().SetActive(active);
}

}  // namespace

// --- the base

void UIShopItemElement::OnEnable() {
    if (purchaseButton) purchaseButton->OnClick.Add(this, &UIShopItemElement::OnPurchased);
}

void UIShopItemElement::OnDisable() {
    if (purchaseButton) purchaseButton->OnClick.Remove(this, &UIShopItemElement::OnPurchased);
}

void UIShopItemElementCurrency::Describe(Fields& fields) {
    UIShopItemElement::Describe(fields);
    fields("body", body)("rewardAmountText", rewardAmountText)("titleText", titleText)(
        "rewardCurrencyImage", rewardCurrencyImage)("itemDataFromSo", itemDataFromSo);
}

// Gives the amount before any sale bonus. A money item takes it from its first grant, which either
// names an offer whose amount can change or carries a fixed amount; other items look up their own
// offer. The result is -1 without an offer manager, and 0 when the product, its grants or the
// offer is absent, so the two cases can be told apart.
double UIShopItemElementCurrency::RewardAmount() const {
    if (!offerManager) return -1;
    if (itemDataFromSo.IsMoneyItem()) {
        const RProductData* product = itemDataFromSo.productData.Get();
        if (!product || !product->grantData || product->grantData->grants.empty()) return 0;
        const RPurchaseGrant& grant = product->grantData->grants.front();
        if (grant.hasChangableOffer) {
            const Offer* offer = offerManager->GetOffer(grant.offerName);
            return offer ? offer->amount : 0;
        }
        return grant.currencyAmount;
    }
    const Offer* offer = offerManager->GetOffer(itemDataFromSo.offerName);
    return offer ? offer->amount : 0;
}

std::string UIShopItemElementCurrency::Title() const {
    if (itemDataFromSo.IsFreeItem()) return "FREE GIFT";
    if (itemDataFromSo.IsCurrencyItem()) {
        const Offer* offer = offerManager ? offerManager->GetOffer(itemDataFromSo.offerName) : nullptr;
        return offer ? offer->title : "";
    }
    return itemDataFromSo.productData ? itemDataFromSo.productData->title : "";
}

Sprite UIShopItemElementCurrency::Icon() const {
    if (itemDataFromSo.IsMoneyItem())
        return itemDataFromSo.productData ? itemDataFromSo.productData->productSprite : Sprite();
    const Offer* offer = offerManager ? offerManager->GetOffer(itemDataFromSo.offerName) : nullptr;
    return offer && offer->offerSprite ? offer->offerSprite
                                       : CurrencyManager::GetIconByType(itemDataFromSo.currencyType);
}

// Only the first listed currency counts as the price. An empty list gives a default
// CurrencyAmount, so callers get a value instead of reading past the end.
CurrencyAmount UIShopItemElementCurrency::PurchaseCurrencyAmount() const {
    return itemDataFromSo.currencyAmounts.empty() ? CurrencyAmount{} : itemDataFromSo.currencyAmounts.front();
}

void UIShopItemElementCurrency::InitialiseUI() {
    if (titleText) titleText->SetText(Title());
    if (rewardCurrencyImage) rewardCurrencyImage->SetSprite(Icon());
}

// --- for money

void UIShopItemElementCurrencyWithMoney::Describe(Fields& fields) {
    UIShopItemElementCurrency::Describe(fields);
    fields("moneyPurchase", moneyPurchase)("moneyPurchaseSale", moneyPurchaseSale)("moneyPurchaseFree",
                                                                                   moneyPurchaseFree);
}

// A non-null result also proves that productData is set, which lets callers read the product after
// checking only the grant. The pointer refers into the product's own grant list, so it must not be
// kept beyond a change to that list.
const RPurchaseGrant* UIShopItemElementCurrencyWithMoney::FirstGrant() const {
    const RProductData* product = itemDataFromSo.productData.Get();
    if (!product || !product->grantData || product->grantData->grants.empty()) return nullptr;
    return &product->grantData->grants.front();
}

// The decimals argument applies to fixed amounts only. An amount taken from an offer is formatted
// with none, and a missing offer reads as 0.
std::string UIShopItemElementCurrencyWithMoney::GrantText(const RPurchaseGrant& grant, int decimals) const {
    if (grant.hasChangableOffer) {
        const Offer* offer = offerManager ? offerManager->GetOffer(grant.offerName) : nullptr;
        return Amount(offer ? offer->amount : 0, 0);
    }
    return Amount(grant.currencyAmount, decimals);
}

void UIShopItemElementCurrencyWithMoney::InitialiseUI() {
    UIShopItemElementCurrency::InitialiseUI();
    const RProductData* product = itemDataFromSo.productData.Get();
    const auto* grants = product && product->grantData ? &product->grantData->grants : nullptr;
    if (itemDataFromSo.isBundle && grants) {
        for (std::size_t i = 0; i < moneyPurchase.bundleCurrencies.size(); ++i) {
            if (!moneyPurchase.bundleCurrencies[i]) continue;
            // Slots beyond the grants are hidden: with three slots and two grants, slots 0 and 1
            // are shown and slot 2 is switched off. Grants beyond the last slot are not displayed.
            moneyPurchase.bundleCurrencies[i]->GetObject().SetActive(i < grants->size());
            if (i >= grants->size()) continue;
            if (moneyPurchase.bundleCurrencies[i]->icon)
                moneyPurchase.bundleCurrencies[i]->icon->SetSprite(
                    CurrencyManager::GetIconByType((*grants)[i].currencyType));
            if (offerManager && moneyPurchase.bundleCurrencies[i]->amount)
                moneyPurchase.bundleCurrencies[i]->amount->SetText(GrantText((*grants)[i], 1));
        }
    }
    // An event product treats its second grant as the free extra, so it needs at least two. The
    // first remains the main reward that RewardAmount reports.
    if (itemDataFromSo.isEvent && grants && grants->size() > 1) {
        const RPurchaseGrant& extra = (*grants)[1];
        moneyPurchaseFree.currencyType = extra.currencyType;
        moneyPurchaseFree.currencyAmount = extra.currencyAmount;
        if (moneyPurchaseFree.freeIcon)
            moneyPurchaseFree.freeIcon->SetSprite(CurrencyManager::GetIconByType(extra.currencyType));
        if (moneyPurchaseFree.freeText) moneyPurchaseFree.freeText->SetText("+" + GrantText(extra, 1) + " FREE");
    }
    const RPurchaseGrant* first = FirstGrant();
    // A number says nothing for an unlimited key, so its text gives way to infiniteGo. Bundles are
    // excluded because they show their grants in separate slots.
    const bool infinite = !itemDataFromSo.isBundle && first && IsInfiniteKey(first->currencyType);
    SetActive(rewardAmountText, !infinite);
    SetActive(moneyPurchase.infiniteGo, infinite);
    // This comes last because its sale step sets the visibility of rewardAmountText again and has
    // the final word while a bonus is running.
    UpdateUI();
}

void UIShopItemElementCurrencyWithMoney::UpdateUI() {
    if (moneyPurchase.text && itemDataFromSo.productData)
        moneyPurchase.text->SetText(itemDataFromSo.productData->GetPrice());
    if (!itemDataFromSo.isBundle) {
        if (rewardAmountText) rewardAmountText->SetText(Amount(RewardAmount(), 0));
    } else if (offerManager && itemDataFromSo.productData && itemDataFromSo.productData->grantData) {
        const auto& grants = itemDataFromSo.productData->grantData->grants;
        for (std::size_t i = 0; i < moneyPurchase.bundleCurrencies.size() && i < grants.size(); ++i) {
            if (moneyPurchase.bundleCurrencies[i] && moneyPurchase.bundleCurrencies[i]->amount)
                moneyPurchase.bundleCurrencies[i]->amount->SetText(GrantText(grants[i], 1));
        }
    }
    UpdateUIForSale();
    ApplySubscriptionVisibility();
}

// Switches between the plain amount and the old and new amounts of a sale. Both branches set the
// same three objects, so running this again after a sale ends restores the normal look.
void UIShopItemElementCurrencyWithMoney::UpdateUIForSale() {
    const OfferDealDaySaleConfigs* sale = OfferDealManager::GetCurrentSaleOfferDeal();
    const float bonus = !itemDataFromSo.isBundle && sale && itemDataFromSo.productData
                            ? sale->BonusFor(itemDataFromSo.productData->iapName)
                            : 0;
    // The callback in OnPurchased reads this field when the purchase completes, so the grant and
    // the pop-up use the bonus of the latest refresh. It falls back to 0 here when no sale
    // applies.
    saleBonusAmount = bonus;
    if (bonus == 0) {
        const RPurchaseGrant* first = FirstGrant();
        SetActive(rewardAmountText, itemDataFromSo.isBundle || !(first && IsInfiniteKey(first->currencyType)));
        SetActive(moneyPurchaseSale.saleBonusRewardGo, false);
        SetActive(moneyPurchaseSale.saleBonusAmountGo, false);
        return;
    }
    // The factor is taken in single precision and the product is not rounded, so a sale may pay a fraction.
    const float factor = bonus / 100 + 1;
    SetActive(rewardAmountText, false);
    SetActive(moneyPurchaseSale.saleBonusRewardGo, true);
    SetActive(moneyPurchaseSale.saleBonusAmountGo, true);
    if (moneyPurchaseSale.oldRewardText) moneyPurchaseSale.oldRewardText->SetText(Amount(RewardAmount(), 1));
    // Shown whole: 360 at +40% reads 504, not the 503.99997 that is paid.
    if (moneyPurchaseSale.newRewardText)
        moneyPurchaseSale.newRewardText->SetText(Amount(std::nearbyint(RewardAmount() * factor), 1));
    if (moneyPurchaseSale.saleBonusAmountText)
        moneyPurchaseSale.saleBonusAmountText->SetText(fmt::format("+{}%", bonus));
}

// Shows or hides key products by membership. Products granting one of the listed unlimited keys
// are for subscribers, the three named products are for everybody else, and a product whose first
// grant is not a key keeps its visibility.
void UIShopItemElementCurrencyWithMoney::ApplySubscriptionVisibility() {
    const RPurchaseGrant* first = FirstGrant();
    if (!first || !EnumName(first->currencyType).starts_with("key_")) return;
    const IAPNames name = itemDataFromSo.productData->iapName;
    const bool member = SubscriptionSystem::IsSubscribed();
    using enum IAPNames;
    using enum CurrencyType;
    if (name == keyfishbone3 || name == keyshellblue3 || name == keybottle3) GetObject().SetActive(!member);
    const CurrencyType granted = first->currencyType;
    if (granted == key_fishbone_infinite || granted == key_shell_blue_infinite || granted == key_bottle_infinite)
        GetObject().SetActive(member);
    Run(ApplyStatueVisibility());
}

// Waits frame by frame until the statue's data exists, then applies the same membership rule to a
// second set of keys. If the statue has not risen, it returns without touching visibility. Grant
// and membership are read after the wait rather than passed in by the caller, because either may
// change across frames.
Task<> UIShopItemElementCurrencyWithMoney::ApplyStatueVisibility() {
    while (!dataCthulhuStatue) co_await NextFrame();
    if (!dataCthulhuStatue->DidChutuluStatueRised()) co_return;
    const RPurchaseGrant* first = FirstGrant();
    if (!first) co_return;
    const bool member = SubscriptionSystem::IsSubscribed();
    const IAPNames name = itemDataFromSo.productData->iapName;
    using enum IAPNames;
    using enum CurrencyType;
    if (name == keydeepbone3 || name == keybomb3 || name == keyescn3) GetObject().SetActive(!member);
    const CurrencyType granted = first->currencyType;
    if (granted == key_deepbone_infinite || granted == key_bomb_infinite || granted == key_esnc_infinite)
        GetObject().SetActive(member);
}

void UIShopItemElementCurrencyWithMoney::OnPurchased() {
    RProductData* product = itemDataFromSo.productData.Get();
    if (!product) return;
    Run(RPurchase::BuyProduct(product, WhileAlive(this, [this, product] {
                                  const RPurchaseGrantData* grants = product->grantData.Get();
                                  // The grant and the pop-up list get the same arguments, the sale
                                  // bonus included. Changing one call without the other would make
                                  // the shown reward differ from the given one.
                                  IAPShopManager::GrantUser(grants, nullptr, saleBonusAmount);
                                  EventManager::HUD::OnCurrencyGlobalInfo.Invoke(
                                      IAPShopManager::ConvertGrandDataToCurrencyAmountList(grants, nullptr,
                                                                                           saleBonusAmount),
                                      nullptr, RewardCollectedType::IAPurchase, "");
                                  EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithMoney.Invoke();
                              })));
}

// --- for another currency

void UIShopItemElementCurrencyWithCurrency::Describe(Fields& fields) {
    UIShopItemElementCurrency::Describe(fields);
    fields("currencyPurchase", currencyPurchase);
}

void UIShopItemElementCurrencyWithCurrency::InitialiseUI() {
    UIShopItemElementCurrency::InitialiseUI();
    UpdateUI();
}

void UIShopItemElementCurrencyWithCurrency::UpdateUI() {
    const CurrencyAmount price = PurchaseCurrencyAmount();
    if (currencyPurchase.image) currencyPurchase.image->SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    if (currencyPurchase.text) currencyPurchase.text->SetText(Amount(price.currencyValue, 1));
    if (rewardAmountText) rewardAmountText->SetText(Amount(RewardAmount(), 1));
}

// An affordable price goes to the confirmation request with Complete as its callback, so no
// currency moves here. If the wallet is short, the money top-up is requested only from the shop
// opening level on; below that level the click does nothing.
void UIShopItemElementCurrencyWithCurrency::OnPurchased() {
    const CurrencyAmount price = PurchaseCurrencyAmount();
    if (EconomyManager::HasEnoughCurrency(price.currencyType, price.currencyValue)) {
        EventManager::IAPShop::OnIAPShopCurrencyConfirmPurchase.Invoke(*this, WhileAlive(this, [this] { Complete(); }));
    } else if (ExperienceManager::GetShowingLevel() >= RemoteManager::GetShopOpenLevel()) {
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithMoney.Invoke();
    }
}

void UIShopItemElementCurrencyWithCurrency::Complete() {
    const CurrencyAmount price = PurchaseCurrencyAmount();
    // The dialog can be confirmed after the wallet changed: what is not paid is not given.
    if (!EconomyManager::HasEnoughCurrency(price.currencyType, price.currencyValue)) return;
    EconomyManager::DecreaseCurrency(price.currencyType, price.currencyValue, std::string(kSource));
    UpdateUI();
    // Read once, so the wallet and the pop-up get the same number even if the offer changes in
    // between.
    const double reward = RewardAmount();
    EconomyManager::IncreaseCurrency(itemDataFromSo.currencyType, reward, std::string(kSource));
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithCurrency.Invoke();
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{itemDataFromSo.currencyType, reward}}, nullptr,
                                                   RewardCollectedType::IAPurchase, "");
}

// --- for nothing

void UIShopItemElementCurrencyWithFree::Describe(Fields& fields) {
    UIShopItemElementCurrency::Describe(fields);
    fields("freePurchase", freePurchase)("iapFreeCurrencyAdHandler", iapFreeCurrencyAdHandler);
}

void UIShopItemElementCurrencyWithFree::OnCreate() {
    cooldownTime = IAPShopManager::Configs().freeCurrencyCountdownSeconds;
}

void UIShopItemElementCurrencyWithFree::OnDestroy() {
    SaveData();
}

void UIShopItemElementCurrencyWithFree::Init() {
    // Loading must come first, because the offline calculation works on the flag, the remaining
    // time and the timestamp it restores.
    LoadData();
    CalculateOfflineCountdown();
}

void UIShopItemElementCurrencyWithFree::HandleApplicationState(bool leaving) {
    if (leaving) {
        SaveData();
    } else {
        // Time in the background counts as it does while the game is closed.
        LoadData();
        CalculateOfflineCountdown();
    }
}

void UIShopItemElementCurrencyWithFree::LoadData() {
    const ShopFreeCurrencyData saved = IAPShopManager::GetShopFreeCurrencyData(itemDataFromSo.currencyType);
    didCollected = saved.didCollected;
    cooldownTimeString = saved.cooldownTimeString.value_or("");
    // A saved countdown is held to the configured one: a damaged save cannot lock the free pack away for good.
    const float countdownSeconds = IAPShopManager::Configs().freeCurrencyCountdownSeconds;
    // A non-finite value has to be replaced before the clamp, since NaN compares false with both
    // bounds and would pass through.
    const float savedSeconds = std::isfinite(saved.cooldownTime) ? saved.cooldownTime : countdownSeconds;
    // With a configured 3600 seconds, a saved 9000 becomes 3600 and a saved -5 becomes 0. The
    // inner max keeps the upper bound from falling below the lower one, a case std::clamp leaves
    // undefined. An uncollected gift gets the full countdown whatever was saved.
    cooldownTime = didCollected ? std::clamp(savedSeconds, 0.f, std::max(countdownSeconds, 0.f)) : countdownSeconds;
}

void UIShopItemElementCurrencyWithFree::SaveData() {
    // Timestamp and remaining time belong together: the offline calculation subtracts the time
    // since the stamp from the saved remainder, so storing one without the other would miscount
    // the wait.
    cooldownTimeString = DateTime::Now().ToString();
    IAPShopManager::SetShopFreeCurrencyData(itemDataFromSo.currencyType,
                                            {didCollected, cooldownTime, cooldownTimeString});
}

// Takes the time since the last save off the cooldown: 3600 seconds left and 1000 away give 2600,
// while 5000 away give 0 and the countdown ends without a wait. A timestamp that cannot be parsed
// leaves the remaining time as loaded. An uncollected gift has no cooldown running, so nothing is
// started for it.
void UIShopItemElementCurrencyWithFree::CalculateOfflineCountdown() {
    if (!didCollected) return;
    if (const std::optional<DateTime> saved = DateTime::TryParse(cooldownTimeString)) {
        const double away = (DateTime::Now() - *saved).TotalSeconds();
        cooldownTime = float(std::max(0.0, double(cooldownTime) - away));
    }
    StartCountdown();
}

void UIShopItemElementCurrencyWithFree::StartCountdown() {
    // The previous loop is cancelled before a new source replaces it. Two loops at once would each
    // subtract a second, and the wait would pass at double speed.
    if (countdown) countdown->Cancel();
    countdown.emplace();
    Run(Countdown(countdown->Token()));
}

void UIShopItemElementCurrencyWithFree::WriteCountdown() {
    if (!freePurchase.countdownText) return;
    // For example, 3725 seconds give 1 hour, then 125 / 60 = 2 minutes, then 5 seconds, written
    // 01H. 02M. 05S.
    const int seconds = Saturate<int>(cooldownTime);
    freePurchase.countdownText->SetText(
        Format("{0:D2}H. {1:D2}M. {2:D2}S.", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

// Counts down one step per second of scaled time. The subtraction comes before the delay, so from
// 3 seconds the label reads 2, 1, 0 and the gift opens a second after the 0, three waits in all. A
// remainder of 0 skips the loop and goes straight to the reset.
Task<> UIShopItemElementCurrencyWithFree::Countdown(CancellationToken token) {
    while (cooldownTime > 0) {
        cooldownTime = std::max(0.f, cooldownTime - 1);
        WriteCountdown();
        co_await Delay(1, Clock::Scaled, token);
    }
    // The flag is cleared before UpdateUI, which chooses between the collect and the countdown
    // look by it, and before SaveData, so that a restart finds the gift open. The time is refilled
    // for the next collection.
    didCollected = false;
    cooldownTime = IAPShopManager::Configs().freeCurrencyCountdownSeconds;
    UpdateUI();
    SaveData();
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Invoke();
}

void UIShopItemElementCurrencyWithFree::InitialiseUI() {
    if (didCollected) return;
    LoadData();
    CalculateOfflineCountdown();
    UIShopItemElementCurrency::InitialiseUI();
    if (const auto remote = RemoteManager::GetIapFreeCurrencies<IapFreeCurrenciesRemote>()) {
        const auto& multipliers = remote->freeCurrencyRewardMultipliers;
        const auto found =
            std::ranges::find(multipliers, itemDataFromSo.currencyType, &FreeCurrencyRewardMultiplier::type);
        // A currency absent from the remote list keeps the multiplier it already had.
        if (found != multipliers.end()) rewardMultiplier = found->rewardMultiplier;
    }
    UpdateUI();
    if (freePurchase.text) freePurchase.text->SetText("COLLECT");
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Invoke();
}

void UIShopItemElementCurrencyWithFree::UpdateUI() {
    SetActive(freePurchase.notificationGo, !didCollected);
    SetActive(freePurchase.textGo, !didCollected);
    SetActive(freePurchase.countdownGo, didCollected);
    if (rewardAmountText) rewardAmountText->SetText(Amount(RewardAmount(), 0));
}

void UIShopItemElementCurrencyWithFree::OnPurchased() {
    if (didCollected) return;
    // Set before anything is paid, so another click stops at the check above. Saving follows at
    // once, which means the stored state already counts the gift as taken when the wallet is
    // credited.
    didCollected = true;
    SaveData();
    UpdateUI();
    StartCountdown();
    const double reward = RewardAmount();
    EconomyManager::IncreaseCurrency(itemDataFromSo.currencyType, reward, std::string(kSource));
    // The pop-up that offers a video to multiply the gift, when the HUD has one; else the plain one.
    if (auto* withAd = globalInfoManager ? globalInfoManager->TryGetInfo<GlobalRewardInfoWithAd>() : nullptr) {
        // The plain reward has already been credited, whichever pop-up appears. Watching the video
        // raises OnAdMultiplied, and this method itself adds nothing to the wallet for it.
        RewardShowData shown{.currencies = {{itemDataFromSo.currencyType, reward}},
                             .adMultiplier = {.multiplier = rewardMultiplier,
                                              .onAdWatched = WhileAlive(this, [this] { OnAdMultiplied.Invoke(); })},
                             .rewardCollectedType = RewardCollectedType::None};
        withAd->Run(withAd->Activate(std::move(shown)));
    } else {
        EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{itemDataFromSo.currencyType, reward}}, nullptr,
                                                       RewardCollectedType::None, "");
    }
    EventManager::IAPShop::OnIAPShopFreeCurrencyNotification.Invoke();
    RAnalytics::Economy::FreeGiftCollected("shop_", itemDataFromSo.currencyType);
    EventManager::IAPShop::OnIAPShopFreeCurrencyCollected.Invoke();
}

// --- the special offer

void UIShopItemElementSpecial::Describe(Fields& fields) {
    UIShopItemElement::Describe(fields);
    fields("body", body)("specialPurchase", specialPurchase)("specialOfferType", specialOfferType);
}

// Fills the slots from the product's grants in order and hides the slots left over. The two
// arguments set the decimals for amounts from offers and for fixed amounts. Without an offer
// manager the icons are still set, but the amount texts stay as they were.
void UIShopItemElementSpecial::ShowGrants(int changeableDecimals, int fixedDecimals) {
    const RProductData* product = itemDataFromSo.productData.Get();
    const auto* grants = product && product->grantData ? &product->grantData->grants : nullptr;
    for (std::size_t i = 0; i < specialPurchase.currencies.size(); ++i) {
        if (!specialPurchase.currencies[i]) continue;
        const bool shown = grants && i < grants->size();
        specialPurchase.currencies[i]->GetObject().SetActive(shown);
        if (!shown) continue;
        const RPurchaseGrant& grant = (*grants)[i];
        if (specialPurchase.currencies[i]->icon)
            specialPurchase.currencies[i]->icon->SetSprite(CurrencyManager::GetIconByType(grant.currencyType));
        if (!offerManager || !specialPurchase.currencies[i]->amount) continue;
        const Offer* offer = grant.hasChangableOffer ? offerManager->GetOffer(grant.offerName) : nullptr;
        specialPurchase.currencies[i]->amount->SetText(grant.hasChangableOffer
                                                           ? Amount(offer ? offer->amount : 0, changeableDecimals)
                                                           : Amount(grant.currencyAmount, fixedDecimals));
    }
}

void UIShopItemElementSpecial::InitialiseUI() {
    ShowGrants(2, 1);
}

void UIShopItemElementSpecial::UpdateUI() {
    ShowGrants(0, 0);
    if (specialPurchase.text && itemDataFromSo.productData)
        specialPurchase.text->SetText(itemDataFromSo.productData->GetPrice());
}

void UIShopItemElementSpecial::OnPurchased() {
    RProductData* product = itemDataFromSo.productData.Get();
    if (!product) return;
    Run(RPurchase::BuyProduct(product, WhileAlive(this, [this, product] {
                                  // The offer is marked as bought before its contents are granted.
                                  // Both steps sit in the callback, so a purchase that never
                                  // reaches it leaves the offer unmarked. The bonus passed below
                                  // is 0, so a running sale does not raise this reward.
                                  IAPShopManager::SetSpecialOfferPurchased(specialOfferType, true);
                                  IAPShopManager::GrantUser(product->grantData.Get(), nullptr, 0);
                                  EventManager::HUD::OnCurrencyGlobalInfo.Invoke(
                                      IAPShopManager::ConvertGrandDataToCurrencyAmountList(product->grantData.Get(),
                                                                                           nullptr, 0),
                                      nullptr, RewardCollectedType::IAPurchase, "");
                                  EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithMoney.Invoke();
                              })));
}

// --- the upgrade

void UIShopItemElementUpgrade::Describe(Fields& fields) {
    UIShopItemElement::Describe(fields);
    fields("icon", icon)("descriptionText", descriptionText)("progressText", progressText)(
        "foregroundGo", foregroundGo)("maxTextGo", maxTextGo)("currencyPurchase", currencyPurchase);
}

// Entry 0 holds the settings of level 0, so a list of six entries tops out at level 5. The max
// turns the -1 of an empty list into 0.
int UIShopItemElementUpgrade::MaximumLevel() const {
    return itemDataFromSo.upgrades ? std::max(0, int(itemDataFromSo.upgrades->upgrades.size()) - 1) : 0;
}

// The entry at the current level holds both the value in effect and the price of leaving that
// level. An unset or empty list gives default settings instead of an index out of range.
UpdateSettings UIShopItemElementUpgrade::CurrentUpdateSettings() const {
    if (!itemDataFromSo.upgrades || itemDataFromSo.upgrades->upgrades.empty()) return {};
    return itemDataFromSo.upgrades->upgrades[std::size_t(CurrentLevel())];
}

bool UIShopItemElementUpgrade::IsPurchaseAvailable() const {
    return EconomyManager::HasEnoughCurrencies(CurrentUpdateSettings().currencies);
}

void UIShopItemElementUpgrade::InitialiseUI() {
    if (icon) icon->SetSprite(itemDataFromSo.icon);
    currentLevel = IAPShopManager::GetShopUpgradeLevel(itemDataFromSo.shopUpgradeType).level;
    UpdateUI();
}

void UIShopItemElementUpgrade::UpdateUI() {
    const UpdateSettings current = CurrentUpdateSettings();
    std::string description = itemDataFromSo.description + " " + Format("{0}% ", current.value);
    // Being below the maximum guarantees that the next entry exists. If entries 2 and 3 hold the
    // values 10 and 15, level 2 shows 10% followed by a highlighted (15%).
    if (CurrentLevel() < MaximumLevel()) {
        description += upgrade_texts::Highlight() +
                       Format("({0}%)", itemDataFromSo.upgrades->upgrades[std::size_t(CurrentLevel()) + 1].value);
    } else {
        description += upgrade_texts::MaxMark();
    }
    if (descriptionText) descriptionText->SetText(description);
    if (progressText) progressText->SetText(Format("LEVEL {0} / {1}", CurrentLevel(), MaximumLevel()));
    const bool maxed = DidMaximumLevel();
    SetActive(foregroundGo, maxed);
    SetActive(maxTextGo, maxed);
    if (currencyPurchase.image) currencyPurchase.image->GetObject().SetActive(!maxed);
    SetActive(currencyPurchase.text, !maxed);
    // The last level has no next step to sell, so the button is disabled and the price update
    // below is skipped.
    if (maxed) {
        if (purchaseButton) purchaseButton->SetInteractable(false);
        return;
    }
    if (current.currencies.empty()) return;
    const CurrencyAmount& price = current.currencies.front();
    if (currencyPurchase.image) currencyPurchase.image->SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    if (currencyPurchase.text) currencyPurchase.text->SetText(Amount(price.currencyValue, 2));
}

void UIShopItemElementUpgrade::OnPurchased() {
    if (DidMaximumLevel()) return;
    if (!IsPurchaseAvailable()) {
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithMoney.Invoke();
        return;
    }
    // The confirmation may come later, so Complete checks the level and the payment again instead
    // of relying on the checks made here.
    EventManager::IAPShop::OnIAPShopUpgradeConfirmPurchase.Invoke(*this, WhileAlive(this, [this] { Complete(); }));
}

void UIShopItemElementUpgrade::Complete() {
    if (DidMaximumLevel()) return;
    // Paid first, and only what can be paid is given.
    if (!EconomyManager::DecreaseCurrencies(CurrentUpdateSettings().currencies, std::string(kSource))) return;
    // The price belongs to the old level, so the level may rise only after payment. SaveData then
    // stores the new level with its own value: leaving level 2 pays the price in entry 2 and saves
    // level 3 with the value of entry 3.
    ++currentLevel;
    SaveData();
    UpdateUI();
    // Raised after saving, so a listener that reads the stored level finds the new one.
    EventManager::IAPShop::OnIAPShopUpgradePurchased.Invoke(itemDataFromSo.shopUpgradeType);
}

void UIShopItemElementUpgrade::SaveData() {
    IAPShopManager::SetShopUpgradeLevel(itemDataFromSo.shopUpgradeType,
                                        {CurrentLevel(), double(CurrentUpdateSettings().value)});
}

}  // namespace zarv
