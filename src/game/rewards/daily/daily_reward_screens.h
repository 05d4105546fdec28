#pragma once

#include <optional>
#include <vector>

#include "engine/core/guid.h"
#include "engine/core/static.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/rewards/daily/daily_reward.h"

namespace zarv {

/// The HUD's way to the calendar, hidden below its level, with a badge while a day waits.
class DailyRewardPanelOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("notification", notification)("button", _button); }
    void Construct(RDataDailyReward& data);

    void OpenDailyRewardPanel();

private:
    Task<> SetUp();
    void CheckBadge();

    Ref<Object> notification;
    Ref<Button> _button;
    Ref<RDataDailyReward> _dailyRewardsRData;
};

/// Six pictures of pearls, from one pearl to a heap.
class DailyRewardItemSpriteHolder : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("pearlItemSprites", pearlItemSprites); }

    /// The picture for an amount of pearls.
    Sprite PearlSprite(double amount) const;

    std::vector<Sprite> pearlItemSprites;
};

/// One day of the calendar: what it pays, its number, and whether it is taken, today's or to come.
class DailyRewardItem : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void Initialise(const std::shared_ptr<DailyRewardDataModel>& dataModel, const DailyRewardRemote& remote, int index);
    /// Marks the day taken.
    void SetClaimed();
    /// Makes it today's.
    void SetCurrent();

    int ItemIndex = 0;
    bool CanClaim() const { return _canClaim; }
    bool IsCurrent() const { return _isCurrentClaimable; }

private:
    void ApplyLook();
    void ApplyClaimLook();

    Ref<DailyRewardItemSpriteHolder> spriteHolder;
    Ref<Image> currencyImage;
    Ref<Image> backgroundImage;
    Ref<Object> claimableImage;
    Ref<Image> dayBackGroundImage;
    Ref<Object> claimedImage;
    Ref<Text> currencyAmountText;
    Ref<Text> dayText;
    Ref<Object> borderImage;
    Color claimedColor{0.55f, 0.62f, 0.7f, 1};
    /// The amount's own colour, which an open day keeps.
    std::optional<Color> amountColor;

    std::shared_ptr<DailyRewardDataModel> _dataModel;
    CurrencyAmount _reward;
    bool _canClaim = false;
    bool _isCurrentClaimable = false;
    int _weekIndex = 0;
    int _fakeWeekIndex = 0;
};

/// The calendar's panel: a tile per day, the last one large.
class DailyRewardView : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataDailyReward& data);

    static void OpenView();
    const std::vector<Ref<DailyRewardItem>>& Items() const { return _dailyRewardItems; }

private:
    void SetUp();
    void RefreshItems();
    void OnClaimed(const CurrencyAmount& reward, ClaimTypes claimType);

    Template itemPrefab;
    Template bigItemVariant;
    Ref<Transform> itemContainer;
    Ref<Transform> bigItemContainer;
    Ref<DailyReward> dailyRewardSystem;
    std::vector<Ref<DailyRewardItem>> _dailyRewardItems;
    DailyRewardRemote _remote;
    Ref<RDataDailyReward> _rData;

    static inline Static<Ref<UiView>> _panelView;
};

/// Takes the day plainly.
class DailyRewardClaimButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("dailyRewardSystem", dailyRewardSystem)("button", _button); }
    void Construct(RDataDailyReward& data);

private:
    void SetUp();
    void Claim();
    void SetInteractable(bool value);

    Ref<DailyReward> dailyRewardSystem;
    Ref<RDataDailyReward> _rData;
    Ref<Button> _button;
};

/// How long until the next day can be taken.
class DailyRewardTimerUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataDailyReward& data);

    double RemainingTime() const { return remainingTime; }

private:
    void SetUp();
    void Restart();
    void StartTimer();
    void Tick();
    void WriteText();
    void Hide();

    Ref<Text> timerText;
    Ref<DailyReward> dailyRewardSystem;
    Ref<Object> body;
    double remainingTime = 0;
    Guid _tickerID;
    Ref<RDataDailyReward> _rDataDailyReward;
    std::shared_ptr<DailyRewardDataModel> _dailyRewardDataModel;
};

}  // namespace zarv
