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

class OfferManager;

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
    void SetStatue(RDataCthulhuStatue* statue) { dataCthulhuStatue = statue; }

protected:
    Ref<Image> frameBackground;
    Ref<Button> purchaseButton;
    RDataCthulhuStatue* dataCthulhuStatue = nullptr;
};

class UIShopItemElementCurrency : public UIShopItemElement {
public:
    void Describe(Fields& fields) override;
    void InitialiseUI() override;
    void UpdateUI() override {}

    void SetShopSettings(const ShopPanelItemForCurrency& item) { itemDataFromSo = item; }
    const ShopPanelItemForCurrency& ItemData() const { return itemDataFromSo; }
    void SetOfferManager(OfferManager* manager) { offerManager = manager; }
    OfferManager* GetOfferManager() const { return offerManager; }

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
    OfferManager* offerManager = nullptr;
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

    Ref<Text> priceText;
    Ref<Object> infiniteGo;
    std::vector<Ref<UICurrencyElement>> bundleCurrencies;
    Ref<Object> saleBonusRewardGo;
    Ref<Object> saleBonusAmountGo;
    Ref<Text> oldRewardText;
    Ref<Text> newRewardText;
    Ref<Text> saleBonusAmountText;
    Ref<Text> freeCurrencyAmount;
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

    Ref<Image> priceImage;
    Ref<Text> priceText;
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

    Ref<Object> textGo;
    Ref<Text> collectText;
    Ref<Object> countdownGo;
    Ref<Text> countdownText;
    Ref<Object> notificationGo;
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
    void SetOfferManager(OfferManager* manager) { offerManager = manager; }
    void SetSpecialOfferType(ShopSpecialOfferType type) { specialOfferType = type; }
    float Height() const { return body ? body->Size().y : 0; }

private:
    void ShowGrants(int changeableDecimals, int fixedDecimals);

    Ref<RectTransform> body;
    Ref<Text> priceText;
    std::vector<Ref<UICurrencyElement>> currencies;
    ShopSpecialOfferType specialOfferType = ShopSpecialOfferType::SpecialOfferFirst;
    OfferManager* offerManager = nullptr;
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
    Ref<Image> priceImage;
    Ref<Text> priceText;
    ShopPanelItemForUpgrade itemDataFromSo;
    int currentLevel = 0;
};

}  // namespace zarv
