#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/scene/bound_call.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/popups/global_info.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/shop/store/shop_configs.h"

namespace zarv {

class IapFreeCurrencyAdHandler;
class OfferManager;

/// The price of an item paid with a currency: its icon and amount.
struct CurrencyPurchaseLayout {
    Ref<Image> image;
    Ref<Text> text;

    void Describe(Fields& fields) { fields("image", image)("text", text); }
};

/// A free item's call to collect, and its countdown once collected.
struct FreePurchaseLayout {
    Ref<Object> textGo;
    Ref<Text> text;
    Ref<Object> countdownGo;
    Ref<Text> countdownText;
    Ref<Object> notificationGo;

    void Describe(Fields& fields) {
        fields("textGo", textGo)("text", text)("countdownGo", countdownGo)("countdownText", countdownText)(
            "notificationGo", notificationGo);
    }
};

/// The store's price of an item for money, its mark when it is for ever, and each grant of a bundle.
struct MoneyPurchaseLayout {
    Ref<Text> text;
    Ref<Object> infiniteGo;
    std::vector<Ref<UICurrencyElement>> bundleCurrencies;

    void Describe(Fields& fields) {
        fields("text", text)("infiniteGo", infiniteGo)("bundleCurrencies", bundleCurrencies);
    }
};

/// What a day sale adds to an item for money: the old amount, the new one and the bonus.
struct MoneyPurchaseSaleLayout {
    Ref<Object> saleBonusRewardGo;
    Ref<Object> saleBonusAmountGo;
    Ref<Text> oldRewardText;
    Ref<Text> newRewardText;
    Ref<Text> saleBonusAmountText;

    void Describe(Fields& fields) {
        fields("saleBonusRewardGo", saleBonusRewardGo)("saleBonusAmountGo", saleBonusAmountGo)(
            "oldRewardText", oldRewardText)("newRewardText", newRewardText)("saleBonusAmountText", saleBonusAmountText);
    }
};

/// A special offer's store price and each of its grants.
struct SpecialPurchaseLayout {
    Ref<Text> text;
    std::vector<Ref<UICurrencyElement>> currencies;

    void Describe(Fields& fields) { fields("text", text)("currencies", currencies); }
};

/// The extra that a live event's item gives for nothing with its pack: its second grant.
struct MoneyPurchaseFreeLayout {
    Ref<Image> freeIcon;
    Ref<Text> freeText;
    CurrencyType currencyType{};
    double currencyAmount = 0;

    void Describe(Fields& fields) {
        fields("freeIcon", freeIcon)("freeText", freeText)("currencyType", currencyType)("currencyAmount",
                                                                                         currencyAmount);
    }
};

/// One tile of a shop panel: what it gives, what it costs, and the purchase when its button is pressed.
class UIShopItemElement : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("frameBackground", frameBackground)("purchaseButton", purchaseButton);
    }
    void OnEnable() override;
    void OnDisable() override;

    virtual void InitialiseUI() = 0;
    virtual void UpdateUI() = 0;
    virtual void UpdateUIForSale() = 0;
    virtual void OnPurchased() = 0;

    void SetFrameBackground(const Sprite& sprite) {
        if (frameBackground) frameBackground->SetSprite(sprite);
    }
    /// The statue's record, which some items wait for.
    void SetStatue(Ref<RDataCthulhuStatue> statue) { dataCthulhuStatue = statue; }

protected:
    Ref<Image> frameBackground;
    Ref<Button> purchaseButton;
    Ref<RDataCthulhuStatue> dataCthulhuStatue;
};

class UIShopItemElementCurrency : public UIShopItemElement {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override {}

    void SetShopSettings(const ShopPanelItemForCurrency& item) { itemDataFromSo = item; }
    const ShopPanelItemForCurrency& ItemData() const { return itemDataFromSo; }
    void SetOfferManager(Ref<OfferManager> manager) { offerManager = manager; }
    OfferManager* GetOfferManager() const { return offerManager.Get(); }

    /// −1 without an offer manager.
    double RewardAmount() const;
    std::string Title() const;
    Sprite Icon() const;
    CurrencyAmount PurchaseCurrencyAmount() const;
    float LocalHeight() const { return body ? std::abs(body->AnchoredPosition().y) : 0; }

protected:
    Ref<RectTransform> body;
    Ref<Text> rewardAmountText;
    Ref<Text> titleText;
    Ref<Image> rewardCurrencyImage;
    Ref<OfferManager> offerManager;
    ShopPanelItemForCurrency itemDataFromSo;
};

/// Sold for money through the store: one currency, a bundle of several, or a live event's pack.
class UIShopItemElementCurrencyWithMoney : public UIShopItemElementCurrency {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;
    void UpdateUIForSale() override;
    void OnPurchased() override;

private:
    std::string GrantText(const RPurchaseGrant& grant, int decimals) const;
    void ApplySubscriptionVisibility();
    Task<> ApplyStatueVisibility();
    const RPurchaseGrant* FirstGrant() const;

    MoneyPurchaseLayout moneyPurchase;
    MoneyPurchaseSaleLayout moneyPurchaseSale;
    MoneyPurchaseFreeLayout moneyPurchaseFree;
    float saleBonusAmount = 0;
};

/// Paid with another currency, once the player confirms.
class UIShopItemElementCurrencyWithCurrency : public UIShopItemElementCurrency {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;
    void UpdateUIForSale() override {}
    void OnPurchased() override;

private:
    void Complete();

    CurrencyPurchaseLayout currencyPurchase;
};

/// Collected for nothing, then cooling down; the cooldown runs on while the game is closed or away.
class UIShopItemElementCurrencyWithFree : public UIShopItemElementCurrency {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;
    void UpdateUIForSale() override {}
    void OnPurchased() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override { HandleApplicationState(paused); }
    void OnFocus(bool focused) override { HandleApplicationState(!focused); }

    void Construct(IGlobalInfoManager& manager) { globalInfoManager = manager; }

    bool DidCollect() const { return didCollected; }
    float RewardMultiplier() const { return rewardMultiplier; }
    /// A video watched on the gift's pop-up has multiplied it.
    Event<> OnAdMultiplied;
    void Init();
    void HandleApplicationState(bool leaving);

private:
    void LoadData();
    void SaveData();
    void CalculateOfflineCountdown();
    void StartCountdown();
    Task<> Countdown(CancellationToken token);
    void WriteCountdown();

    FreePurchaseLayout freePurchase;
    /// Its video, which pays the gift once more.
    Ref<IapFreeCurrencyAdHandler> iapFreeCurrencyAdHandler;
    bool didCollected = false;
    float cooldownTime = 0;
    std::string cooldownTimeString;
    float rewardMultiplier = 0;
    std::optional<CancellationSource> countdown;
    Ref<IGlobalInfoManager> globalInfoManager;
};

/// A pack for money that can be bought once.
class UIShopItemElementSpecial : public UIShopItemElement {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;
    void UpdateUIForSale() override {}
    void OnPurchased() override;

    void SetShopSettings(const ShopPanelItemForSpecial& item) { itemDataFromSo = item; }
    void SetOfferManager(Ref<OfferManager> manager) { offerManager = manager; }
    void SetSpecialOfferType(ShopSpecialOfferType type) { specialOfferType = type; }
    float Height() const { return body ? body->Size().y : 0; }

private:
    void ShowGrants(int changeableDecimals, int fixedDecimals);

    Ref<RectTransform> body;
    SpecialPurchaseLayout specialPurchase;
    ShopSpecialOfferType specialOfferType = ShopSpecialOfferType::SpecialOfferFirst;
    Ref<OfferManager> offerManager;
    ShopPanelItemForSpecial itemDataFromSo;
};

/// A permanent upgrade of the creature, bought level by level.
class UIShopItemElementUpgrade : public UIShopItemElement {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override;
    void UpdateUIForSale() override {}
    void OnPurchased() override;

    void SetShopSettings(const ShopPanelItemForUpgrade& item) { itemDataFromSo = item; }
    const ShopPanelItemForUpgrade& ItemData() const { return itemDataFromSo; }
    int CurrentLevel() const { return std::min(currentLevel, MaximumLevel()); }
    int MaximumLevel() const;
    bool DidMaximumLevel() const { return CurrentLevel() >= MaximumLevel(); }
    UpdateSettings CurrentUpdateSettings() const;
    bool IsPurchaseAvailable() const;

private:
    void Complete();
    void SaveData();

    Ref<Image> icon;
    Ref<Text> descriptionText;
    Ref<Text> progressText;
    Ref<Object> foregroundGo;
    Ref<Object> maxTextGo;
    CurrencyPurchaseLayout currencyPurchase;
    ShopPanelItemForUpgrade itemDataFromSo;
    int currentLevel = 0;
};

}  // namespace zarv
