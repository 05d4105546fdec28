#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/static.h"
#include "engine/scene/bound_call.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/state/game_state_broker.h"
#include "game/framework/r_behaviour.h"
#include "game/hud/views/store_flags.h"
#include "game/persistence/repositories/r_data_subscription.h"
#include "game/shop/purchase/r_product_data.h"
#include "game/shop/purchase/subscription_panels.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/game_state.h"
#include "game/vocabulary/shop.h"

namespace zarv {

/// The daily amount that remote configuration gives; only its value is read.
struct SubscriptionRemote {
    CurrencyAmount dailyBonusAmount;

    void Describe(Fields& fields) { fields("dailyBonusAmount", dailyBonusAmount); }
};

/// The VIP membership: a one-time prize of pearls that grows with the days since the first start, then each calendar
/// day the goods of the subscribed product. A membership that the store no longer holds ends at the next start.
class SubscriptionSystem : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("pearlCount", pearlCount)("dailyPearlCount", dailyPearlCount)("maxDay", maxDay)("productDatas",
                                                                                               productDatas);
    }
    void Construct(RDataSubscription& data, IGameStateBroker& broker);

    void SelectSubscribeType(SubscriptionType type);
    void SubscriptionCompleted();
    void CheckDailyReward();

    double PearlCount() const { return pearlCount; }
    int CurrentDay() const { return currentDay; }
    static bool IsSubscribed() { return *isSubscribed; }
    static bool Initialized() { return *initialized; }

private:
    Task<> StartComputations();
    Task<> CheckDailyRewardSoon();
    void OnGameStateChanged(GameState state);
    void GiveDailyPrize();
    void GivePrize();
    RProductData* ProductOf(SubscriptionType type) const;

    double pearlCount = 50;
    double dailyPearlCount = 50;
    int currentDay = 1;
    int maxDay = 10;
    std::vector<Asset<RProductData>> productDatas;
    RProductData* myProductData = nullptr;
    DateTime dateTime;
    SubscriptionType subscriptionType = SubscriptionType::Weekly;
    bool checkingDailyReward = false;
    Ref<RDataSubscription> dataSubscription;
    Ref<IGameStateBroker> gameStateBroker;

    /// The HUD's own flag, so that the panels which skip an ad for a member read the membership itself.
    static inline Static<bool>& isSubscribed = StoreFlags::isSubscribed;
    static inline Static<bool> initialized;
};

/// The membership screen: three lengths, the one-time prize and what each length costs.
class SubscriptionView : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("subscriptionType", subscriptionType)("subscribeButtons", subscribeButtons)("pearlText", pearlText)(
            "dayText", dayText)("explanationText", explanationText)("noAdsArea", noAdsArea)("keysArea", keysArea)(
            "rProductContainer", rProductContainer);
    }
    void DescribeOperations(Operations& operations) override {
        operations("OnClickSubscribeButton", this, &SubscriptionView::OnClickSubscribeButton);
    }
    void Construct(SubscriptionSystem& system);
    void OnEnable() override;

    void SelectButton(SubscriptionType type);
    void ReloadButtons();
    void OnClickSubscribeButton();

private:
    std::string Explanation() const;

    SubscriptionType subscriptionType = SubscriptionType::Monthly;
    std::vector<Ref<SubscribeButton>> subscribeButtons;
    Ref<Text> pearlText;
    Ref<Text> dayText;
    Ref<Text> explanationText;
    Ref<Object> noAdsArea;
    Ref<Object> keysArea;
    Asset<RProductContainer> rProductContainer;
    bool interEnabled = true;
    bool rewardedEnabled = true;
    RProductData* weeklyData = nullptr;
    RProductData* monthlyData = nullptr;
    RProductData* annualData = nullptr;
    Ref<SubscriptionSystem> subscriptionSystem;
    bool injected = false;
};

/// A small block that advertises the membership's prizes.
class SubscriptionIapView : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("bonusText", bonusText)("dailyText", dailyText)("dailyKeysText", dailyKeysText)(
            "bonusTextFormat", bonusTextFormat)("dailyTextFormat", dailyTextFormat)(
            "dailyKeysTextFormat", dailyKeysTextFormat)("subscriptionSystem", subscriptionSystem);
    }
    void OnCreate() override;

private:
    Ref<Text> bonusText;
    Ref<Text> dailyText;
    Ref<Text> dailyKeysText;
    std::string bonusTextFormat = "{0}";
    std::string dailyTextFormat = "{0}";
    std::string dailyKeysTextFormat = "{0}";
    Ref<SubscriptionSystem> subscriptionSystem;
};

}  // namespace zarv
