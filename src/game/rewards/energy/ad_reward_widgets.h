#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/rewards/energy/ad_reward.h"

namespace zarv {

/// A part of a reward's panel. Each ignores a reward that lacks what it shows.
class UIAdRewardComponent : public RBehaviour {
public:
    virtual void Initialize(IAdRewardComponent& reward) = 0;
};

/// The reward's currency and amount.
class UIAdRewardCurrencyAmount : public UIAdRewardComponent {
public:
    void Describe(Fields& fields) override { fields("_currencyImage", _currencyImage)("_amountText", _amountText); }
    void Initialize(IAdRewardComponent& reward) override;

private:
    Ref<Image> _currencyImage;
    Ref<Text> _amountText;
};

class UIAdRewardWatchButton : public UIAdRewardComponent {
public:
    void Describe(Fields& fields) override { fields("button", button); }
    void Initialize(IAdRewardComponent& reward) override;

private:
    void Watch();

    Ref<Button> button;
    Ref<IAdReward> _adReward;
};

class UIAdRewardPanelCloseButton : public UIAdRewardComponent {
public:
    void Describe(Fields& fields) override { fields("button", button); }
    void Initialize(IAdRewardComponent& reward) override;

private:
    static void Close();

    Ref<Button> button;
};

/// Shows its button while videos are left in the window.
class UILimitedAdRewardButtonActivator : public UIAdRewardComponent {
public:
    void Describe(Fields& fields) override { fields("button", button); }
    void Initialize(IAdRewardComponent& reward) override;

private:
    void Refresh();

    Ref<Button> button;
    Ref<ILimitedAdReward> _adReward;
};

/// One set of objects for a used-up window, another for the rest of the time.
class UILimitedAdRewardDisplayer : public UIAdRewardComponent {
public:
    void Describe(Fields& fields) override {
        fields("_reachLimitGo", _reachLimitGo)("_unReachLimitGo", _unReachLimitGo);
    }
    void Initialize(IAdRewardComponent& reward) override;

private:
    void Refresh();

    std::vector<Ref<Object>> _reachLimitGo;
    std::vector<Ref<Object>> _unReachLimitGo;
    Ref<ILimitedAdReward> _adReward;
};

/// The videos left in the window, in `_remainingInfo` ("{}" stands for the count).
class UILimitedAdRewardRemainingDisplay : public UIAdRewardComponent {
public:
    void Describe(Fields& fields) override {
        fields("_remainingText", _remainingText)("_remainingInfo", _remainingInfo);
    }
    void Initialize(IAdRewardComponent& reward) override;

private:
    void Refresh();

    Ref<Text> _remainingText;
    std::string _remainingInfo = "{}";
    Ref<ILimitedAdReward> _adReward;
};

/// The time to the window's end, in `_resetTimerInfo` ("{}" stands for the time).
class UITimedAdRewardCountdownDisplay : public UIAdRewardComponent {
public:
    void Describe(Fields& fields) override {
        fields("_resetTimerText", _resetTimerText)("_resetTimerInfo", _resetTimerInfo);
    }
    void Initialize(IAdRewardComponent& reward) override;

private:
    void Refresh();

    Ref<Text> _resetTimerText;
    std::string _resetTimerInfo = "{}";
    Ref<IAdRewardCountdown> _countdown;
};

}  // namespace zarv
