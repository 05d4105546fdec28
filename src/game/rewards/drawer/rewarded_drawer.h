#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/r_behaviour.h"
#include "game/hud/feedback/joystick_system.h"
#include "game/persistence/repositories/r_data_daily_reward.h"
#include "game/rewards/daily/daily_reward.h"
#include "game/rewards/pass/rw_pass_services.h"
#include "game/rewards/watchtv/rw_offer.h"

namespace zarv {

/// The HUD's button of the rewarded drawer. Steering closes the drawer.
class RewardedDrawerOpenButton : public RBehaviour {
public:
    static inline Event<> OnRewardedDrawerOpened;
    static inline Event<> OnRewardedDrawerClosed;

    void Describe(Fields& fields) override { fields("button", _button); }
    void Construct(JoystickSystem& joystick);
    void OnFixedUpdate() override;

    void OnClick();
    bool IsOpened() const { return _isOpened; }

private:
    Ref<Button> _button;
    bool _isOpened = false;
    Ref<JoystickSystem> _joystickSystem;
};

/// How the drawer and its entries pop in and out.
struct DrawerAnimation {
    float _showDuration = 0.2f;
    float _showDelay = 0;
    Vec3 _showScale{1, 1, 1};
    Ease _showEase = Ease::Linear;
    Curve _showEaseCurve;
    float _hideDuration = 0.2f;
    float _hideDelay = 0;
    Vec3 _hideScale{0, 0, 0};
    Ease _hideEase = Ease::Linear;
    Curve _hideEaseCurve;

    void Describe(Fields& fields);
};

/// One entry of the drawer. It starts closed.
class RewardedDrawerItem : public RBehaviour {
public:
    /// An entry came or went: the drawer's button shows only while it holds one.
    static inline Event<> OnPresenceChanged;

    void Describe(Fields& fields) override { fields("animation", animation); }
    void OnCreate() override { Hide(); }
    void OnEnable() override { OnPresenceChanged.Invoke(); }
    void OnDisable() override;

    void Show();
    void Hide();

private:
    DrawerAnimation animation;
    Tween _showTween;
    Tween _hideTween;
};

/// The drawer's body: the row of entries out of its button.
class RewardedDrawerView : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Show();
    void Hide();

private:
    Transform& Body() const { return body ? *body : GetTransform(); }

    DrawerAnimation animation;
    /// What scales; this object when none is set.
    Ref<Transform> body;
    std::vector<Ref<RewardedDrawerItem>> _rewardDrawerItems;
    Tween _showTween;
    Tween _hideTween;
};

/// Shows the drawer's button only while the drawer holds an entry that is active.
class RewardedDrawerButtonVisibility : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    bool CanShow() const;

private:
    Task<> RefreshNextFrame();

    Ref<Button> _rewardedDrawerButton;
    Ref<Image> _hintIcon;
    Ref<Transform> _rewardedContainer;
};

/// The mark on the drawer's button while something inside can be taken.
class RewardedDrawerHintView : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IRWWeeklyRewardService& weeklyRewards, IRWWeeklyService& weekly,
                   IRWGeneralRewardService& generalRewards, IRWGeneralService& general, IRWOffer& offer,
                   RDataDailyReward& dailyRewardData);
    void OnStart() override { Refresh(); }
    void OnDestroy() override;

    void Refresh();

private:
    Task<> RefreshNextFrame();

    Ref<RewardedDrawerButtonVisibility> _buttonVisibility;
    Ref<Object> _hintIcon;
    Ref<DailyReward> dailyReward;
    /// The calendar's entry in the drawer: a day to take counts only while it is there to be pressed.
    Ref<Object> dailyRewardButton;
    Ref<RDataDailyReward> _dailyRewardData;
    Ref<IRWOffer> _offer;
    Ref<IRWWeeklyRewardService> _weeklyRewards;
    Ref<IRWGeneralRewardService> _generalRewards;
};

}  // namespace zarv
