#pragma once

#include "game/app/popups/global_info.h"
#include "game/app/widgets/collection_updater.h"
#include "game/hud/popups/reward_list.h"

namespace zarv {

/// The offer to multiply a reward by watching a video; there is none for a multiplier of 1 or less.
struct RewardAdMultiplierData {
    float multiplier = 1;
    Action onAdWatched{};
};

struct RewardShowData {
    std::vector<CurrencyAmount> currencies{};
    RewardAdMultiplierData adMultiplier{};
    /// Runs when the player collects.
    Action onComplete{};
    RewardCollectedType rewardCollectedType{};
    std::string rewardSource{};
};

/// Lists the currencies of a `GlobalRewardInfo`.
class GlobalInfoElementHandler : public Component {
public:
    void Describe(Fields& fields) override;

    void CreateElements(const std::vector<CurrencyAmount>& currencies);
    void ClearElements() { elements.Clear(); }

private:
    Ref<RectTransform> content;
    Template uiGlobalInfoElementPrefab;
    RewardList elements;
};

/// What a reward pop-up lists, for the components that find it on the pop-up's object.
class IGlobalRewardInfoCurrency {
public:
    /// The currencies of the last reward shown; hiding does not clear them.
    virtual const std::vector<CurrencyAmount>& Currencies() const = 0;

protected:
    virtual ~IGlobalRewardInfoCurrency() = default;
};

/// A pop-up that shows a reward, as the components beside it see it.
class GlobalRewardInfoBase : public GlobalInfoBase<RewardShowData>, public IGlobalRewardInfoCurrency {
public:
    void Describe(Fields& fields) override { fields("elementHandler", elementHandler); }

    /// The last one shown; hiding does not clear it.
    const RewardShowData& Reward() const { return reward; }
    const std::vector<CurrencyAmount>& Currencies() const override { return reward.currencies; }

protected:
    Ref<GlobalInfoElementHandler> elementHandler;
    RewardShowData reward;
};

/// The reward pop-up for a caller that awaits it. Content binds its Collect button to `OnCollect`.
class GlobalRewardInfo : public GlobalRewardInfoBase {
public:
    void DescribeOperations(Operations& operations) override;

    /// Hides the pop-up when there is nothing to show.
    bool IsValid();
    void OnCollect();

protected:
    Task<> OnShow(RewardShowData data, CancellationToken token) override;
    void OnHide() override { elementHandler->ClearElements(); }
};

class GlobalRewardInfoWithParticle : public GlobalRewardInfo {
public:
    void Describe(Fields& fields) override;

protected:
    void Init() override;
    Task<> OnShow(RewardShowData data, CancellationToken token) override;
    void OnHide() override;

private:
    void ShowParticle(bool shown);

    Ref<Object> particle;
};

/// The button that offers a video. The rewarded ads implement it.
class IRewardAdButton {
public:
    virtual void Offer(const RewardAdMultiplierData& offer) = 0;

protected:
    virtual ~IRewardAdButton() = default;
};

class GlobalRewardInfoWithAd : public GlobalRewardInfoWithParticle {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> OnShow(RewardShowData data, CancellationToken token) override;

private:
    Ref<IRewardAdButton> adButtonGlobalRewardInfo;
};

/// Reports the reward of the `GlobalRewardInfo` on its object.
class GlobalRewardInfoAnaltyics : public Component {
public:
    void DescribeOperations(Operations& operations) override;

    void OnCollect_AnaltyicsEvent();
};

/// Flies the reward of the `GlobalRewardInfo` on its object to the HUD.
class GlobalRewardInfoCollectionUpdater : public Component {
public:
    void Describe(Fields& fields) override { fields("collectionUpdater", collectionUpdater); }
    void DescribeOperations(Operations& operations) override;

    void OnCreate() override { _rewardInfoCurrency = Find<IGlobalRewardInfoCurrency>(); }

    void OnCollect_CollectionUpdater();

private:
    Ref<CollectionUpdater> collectionUpdater;
    Ref<IGlobalRewardInfoCurrency> _rewardInfoCurrency;
};

}  // namespace zarv
