#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/widgets/collection_updater.h"
#include "game/rewards/prize/rewarded_prize_system.h"
#include "game/shop/store/shop_items.h"

namespace zarv {

class RewardedWantMore;

/// A pack that the want-more view sells for pearls.
class RewardedWantMoreButton : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("currencyIcon", currencyIcon)("currencyText", currencyText)("title", title);
        fields("pearlCurrencyText", pearlCurrencyText);
    }
    void DescribeOperations(Operations& operations) override {
        operations("OnPurchased", this, &RewardedWantMoreButton::OnPurchased);
    }

    void Init(CurrencyType type, double pearlPrice, OfferName pack, OfferManager& offers, RewardedWantMore& owner);
    void ReloadButton();
    void OnPurchased();

    CurrencyType Currency() const { return currencyType; }
    double CurrencyAmount() const { return currencyAmount; }
    double PearlAmount() const { return pearlAmount; }

private:
    Ref<Image> currencyIcon;
    Ref<Text> currencyText;
    Ref<Text> title;
    Ref<Text> pearlCurrencyText;
    CurrencyType currencyType = CurrencyType::All;
    double currencyAmount = 0;
    double pearlAmount = 0;
    OfferName offerName{};
    Ref<OfferManager> offerManager;
    Ref<RewardedWantMore> wantMore;
};

/// Shows a granted timed prize, which the prize system has already paid, and offers more beside it: packs for pearls,
/// or for a prize of pearls the shop's pearl packs for money.
class RewardedWantMore : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override {
        operations("Collect", this, &RewardedWantMore::Collect);
    }
    void Construct(OfferManager& offers, RewardedPrizeSystem& prizeSystem, CollectionUpdater& collectionUpdater);

    void OnRewardCollect(double amount, CurrencyType type, OfferName name);
    /// Flies the prize home, closes the view and returns the prize to its countdown; once, however often it is called.
    void Collect();

    /// The icons that the collect flies for an amount: one per started unit up to 10, else ten.
    static int FlyingIconCount(double amount);

private:
    Asset<RewardedOfferLevelSO> rewardedOfferLevel;
    Ref<UiView> view;
    std::vector<Ref<UIShopItemElementCurrencyWithMoney>> iapButtons;
    std::vector<Ref<RewardedWantMoreButton>> rewardedWantMoreButtons;
    Ref<Object> iapButtonsParent;
    Ref<Object> currencyButtonsParent;
    Ref<Text> currencyText;
    Ref<Image> currencyImage;

    double _rewardAmount = 0;
    CurrencyType _currencyType = CurrencyType::All;
    OfferName _offerName{};
    bool _isClicked = true;

    Ref<OfferManager> offerManager;
    Ref<RewardedPrizeSystem> rewardedPrizeSystem;
    Ref<CollectionUpdater> collection;
};

}  // namespace zarv
