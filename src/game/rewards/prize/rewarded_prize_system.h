#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/currency_ui/ui_currency.h"
#include "game/framework/observed_value.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_rewarded.h"
#include "game/rewards/prize/rewarded_offer_rotation.h"
#include "game/shop/store/offer_manager.h"
#include "game/vocabulary/upgrade_type.h"

namespace zarv {

ZARV_ENUM(OfferState, Countdown, RewardedOffer, OfferSelection);

class RewardedPrizeUI;

/// The timed rewarded prize: now and then a HUD button offers an amount of one currency for a video, or for a key.
/// A watched video or a used key pays the offer and saves at once, then hands it to the want-more view to show.
class RewardedPrizeSystem : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("rewardTimer", rewardTimer)("rewardedOfferLevelSo", rewardedOfferLevelSo)("ui", ui);
    }
    void DescribeOperations(Operations& operations) override;
    void Construct(OfferManager& offers, RemoteManager& remote, RDataRewarded& rewarded, RDataCthulhuStatue& statue);
    void OnUpdate() override;

    void OnClick_SelectRewarded();
    void OnClick_WatchRewarded();
    void OnClick_UseKey();
    void OnClick_ExitRewarded();
    /// The handler runs only when the state changes.
    void ChangeState(OfferState state) { offerStatus.SetValue(state); }
    OfferState State() const { return offerStatus.Value(); }

    static bool RewardIsValid();
    int GetRemainRewardedCount() const { return watchMaxRewardedCount - watchCount; }
    /// False while the daily limit is used up.
    bool HasVideoRight() const;
    const Offer* CurrentOffer() const { return currentOffer; }
    const RewardedOfferLevel* CurrentOfferLevel() const { return currentOfferLevel; }
    const RewardedOfferRotation& Rotation() const { return _offers; }
    const std::vector<OfferName>& NeededOffers() const { return _neededOffers; }
    /// For the prizes that decide by themselves whether they are needed.
    void SetNeeded(OfferName name, bool needed);

    /// Adds the levels that the player's level opens, and takes out those that remote configuration prunes.
    void UpdateOfferList();
    /// The currencies that the upgrades lack make their offers needed; with `checkForLastUpgrade`, a currency that
    /// the upgrade just bought lacks for its next level comes next.
    void LookUpUpgrades(UpgradeType lastUpgrade, bool checkForLastUpgrade);

private:
    void Init();
    Task<> ReadPruning();
    void OnStateChanged();
    void CreateOffer();
    void StartOffer();
    void RunOfferTimer(float deltaTime);
    void RunCountdown(float deltaTime);
    bool CanCountDown() const;
    void GrantOffer(bool withKey);
    void OnWatched();
    void CountVideo();
    void CheckDailyWindow();
    void ShowNoADS();
    void SendAnalytics(void (*send)(const MemberName&, int)) const;

    void OnEatFish();
    void OnUpgradeIncreased(UpgradeType type) { LookUpUpgrades(type, true); }
    void OnPrizeRewardStart() { _canShowPrize = true; }
    void OnPrizeRewardStop() { _canShowPrize = false; }
    void OnRewardReceived(std::string network);
    void OnVideoClosed();

    float countdownTimer = 20;
    float rewardTimer = 10;
    ObservedValue<OfferState> offerStatus{OfferState::Countdown};
    float _localCountdownTimer = 0;
    float _localRewardOfferTimer = 0;
    int neededFishCount = 50;
    bool isNeededFishCount = false;
    float _firstRwOpenTime = 180;
    float _elapsedSinceStart = 0;
    bool isFirstRwOpenTimeReached = false;
    bool _rewardedActive = true;
    bool _unlimitedRewarded = true;
    /// The linear quest chain keeps the prize back while it runs.
    bool linearQuestHoldsPrize = false;
    int watchMaxRewardedCount = 5;
    int watchCount = 0;
    bool runWatchableTimer = false;
    double remainWatchableTimer = 0;
    bool _isRewardAvailable = false;
    bool _canShowPrize = true;
    const Offer* currentOffer = nullptr;
    const RewardedOfferLevel* currentOfferLevel = nullptr;

    Asset<RewardedOfferLevelSO> rewardedOfferLevelSo;
    RewardedOfferRotation _offers;
    std::vector<OfferName> _neededOffers;
    std::vector<UpgradeType> _upgradeTypes;
    int offerClampLevel = 0;
    std::vector<OfferName> OfferNames;
    std::vector<Ref<IRewardedPrize>> _otherRewardPrizes;

    Ref<RewardedPrizeUI> ui;
    Ref<OfferManager> offerManager;
    Ref<RDataRewarded> rewardedData;
    Ref<RDataCthulhuStatue> statueData;
};

/// The prize's widgets: its HUD button and its selection view.
class RewardedPrizeUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void Init(bool unlimitedRewarded);
    void ToggleRewardedButton(bool shown);
    void ShowOffer(const Offer& offer);
    void SetTimer(float fill, int seconds);
    void RefreshKeys();
    void RefreshUseKey(const RewardedOfferLevel* level);
    void ShowView(bool shown, bool keysSecondPart);
    void ShowLimit(bool limited);
    void SetWatchCount(int remaining);
    void SetLimitTimer(double seconds);

private:
    void OnCurrencyChanged(CurrencyType) { RefreshKeys(); }

    Ref<UiView> rewardedView;
    Ref<Object> rewardedButton;
    Ref<Image> rewardedFillImage;
    Ref<Image> rewardedIconImage;
    Ref<Text> prizeText;
    Ref<Text> timerText;
    Ref<Text> view_PriceText;
    Ref<Image> view_offerPrizeIcon;
    Ref<Object> useKeyButton;
    Ref<Image> view_ButtonKeyIcon;
    Ref<Object> keysSecondPart;
    std::vector<Ref<UICurrency>> keyCurrencyList;
    Ref<Text> rewardedWatchCountText;
    Ref<Text> rewardedLimitTimerText;
    Ref<Object> buttonArea;
    Ref<Object> limitArea;
};

}  // namespace zarv
