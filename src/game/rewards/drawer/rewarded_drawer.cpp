/*
 * Opens and closes the rewarded drawer, shows its button only while there is an active entry, and
 * marks it when something can be taken. A press flips the button's state and raises a static
 * event, on which the view scales its body and its listed entries in or out. Entries report being
 * enabled or disabled through another static event, and the visibility component then looks again
 * one frame later. The hint gathers the reward services, the offer and the calendar, and refreshes
 * the button's visibility before it settles its own mark.
 */
#include "game/rewards/drawer/rewarded_drawer.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/world_label.h"

namespace zarv {

namespace {

// A curve with a length wins over the named ease; an empty one, as in the defaults, falls back to
// it.
Tween ScaleTo(Transform& target, Vec3 scale, float seconds, float delay, Ease ease, const Curve& curve) {
    Tween tween = tween::Scale(Ref<Transform>(target), scale, seconds).Delay(delay);
    return curve.Duration() > 0 ? tween.Ease(curve) : tween.Ease(ease);
}

}  // namespace

void RewardedDrawerOpenButton::Construct(JoystickSystem& joystick) {
    _joystickSystem = joystick;
    GetComponentAndAssign(_button);
    if (_button) _button->OnClick.Add(this, &RewardedDrawerOpenButton::OnClick);
}

void RewardedDrawerOpenButton::OnClick() {
    // The state is flipped before the event goes out, so a listener that asks IsOpened gets the
    // new state.
    const bool wasOpened = std::exchange(_isOpened, !_isOpened);
    (wasOpened ? OnRewardedDrawerClosed : OnRewardedDrawerOpened).Invoke();
}

void RewardedDrawerOpenButton::OnFixedUpdate() {
    // OnClick is a toggle, so the open test is what makes steering only ever close the drawer. A
    // stick held over many steps closes it once, since the state is false from then on.
    if (_isOpened && _joystickSystem && glm::length(_joystickSystem->GetInput()) > 0) OnClick();
}

void DrawerAnimation::Describe(Fields& fields) {
    fields("showDuration", _showDuration)("showDelay", _showDelay)("showScale", _showScale)("showEase", _showEase);
    fields("showEaseCurve", _showEaseCurve)("hideDuration", _hideDuration)("hideDelay", _hideDelay);
    fields("hideScale", _hideScale)("hideEase", _hideEase)("hideEaseCurve", _hideEaseCurve);
}

void RewardedDrawerItem::Show() {
    // The opposite tween is stopped first, or both would drive the same scale when the drawer is
    // toggled before the last move ends.
    _hideTween.Kill();
    _showTween = ScaleTo(GetTransform(), animation._showScale, animation._showDuration, animation._showDelay,
                         animation._showEase, animation._showEaseCurve);
}

void RewardedDrawerItem::Hide() {
    _showTween.Kill();
    _hideTween = ScaleTo(GetTransform(), animation._hideScale, animation._hideDuration, animation._hideDelay,
                         animation._hideEase, animation._hideEaseCurve);
}

void RewardedDrawerItem::OnDisable() {
    // A disabled entry stops moving where it is. The event is static and carries no entry, so
    // listeners have to look for themselves at what is left.
    _showTween.Kill();
    _hideTween.Kill();
    OnPresenceChanged.Invoke();
}

void RewardedDrawerView::Describe(Fields& fields) {
    fields("animation", animation)("body", body)("rewardDrawerItems", _rewardDrawerItems);
}

void RewardedDrawerView::OnCreate() {
    // The closed scale is set directly, not tweened, so the body does not shrink in view at the
    // start.
    Body().SetLocalScale(animation._hideScale);
    RewardedDrawerOpenButton::OnRewardedDrawerOpened.Add(this, &RewardedDrawerView::Show);
    RewardedDrawerOpenButton::OnRewardedDrawerClosed.Add(this, &RewardedDrawerView::Hide);
}

void RewardedDrawerView::Show() {
    _hideTween.Kill();
    _showTween = ScaleTo(Body(), animation._showScale, animation._showDuration, animation._showDelay,
                         animation._showEase, animation._showEaseCurve);
    // The entries run their own tweens with their own timing beside the body's, so a delay set on
    // an entry can stagger the row.
    for (const auto& item : _rewardDrawerItems)
        if (item) item->Show();
}

void RewardedDrawerView::Hide() {
    _showTween.Kill();
    _hideTween = ScaleTo(Body(), animation._hideScale, animation._hideDuration, animation._hideDelay,
                         animation._hideEase, animation._hideEaseCurve);
    for (const auto& item : _rewardDrawerItems)
        if (item) item->Hide();
}

void RewardedDrawerButtonVisibility::Describe(Fields& fields) {
    fields("rewardedDrawerButton", _rewardedDrawerButton)("hintIcon", _hintIcon);
    fields("rewardedContainer", _rewardedContainer);
}

void RewardedDrawerButtonVisibility::OnEnable() {
    // The lambda is added under this object as its owner, which is how RemoveAll in OnDisable
    // finds it.
    RewardedDrawerItem::OnPresenceChanged.Add(this, [this] { Run(RefreshNextFrame()); });
}

void RewardedDrawerButtonVisibility::OnDisable() {
    RewardedDrawerItem::OnPresenceChanged.RemoveAll(this);
}

Task<> RewardedDrawerButtonVisibility::RefreshNextFrame() {
    // An entry's own object may still be on its way in or out in this frame.
    co_await WaitForOneFrame();
    Refresh();
}

bool RewardedDrawerButtonVisibility::CanShow() const {
    // An entry sits in a slot of the row, so the entries are looked for below it, not only among its children.
    return _rewardedContainer && !_rewardedContainer->FindAllInChildren<RewardedDrawerItem>(Search::ActiveOnly).empty();
}

void RewardedDrawerButtonVisibility::Refresh() {
    // With no container set CanShow is false, so the button is hidden as it is for an empty
    // drawer.
    const bool shown = CanShow();
    if (_rewardedDrawerButton) {
        // Only components are switched, while the button's object stays active. That is why each
        // drawn part below it has to be switched as well.
        _rewardedDrawerButton->SetEnabled(shown);
        // Its icon and caption go with its round, or they would float on their own.
        for (Graphic* graphic : _rewardedDrawerButton->FindAllInChildren<Graphic>(Search::IncludeInactive))
            graphic->SetEnabled(shown);
        // Nor do the world's labels make room for a button that is not there.
        if (auto* clearing = _rewardedDrawerButton->Find<KeepClear>()) clearing->SetEnabled(shown);
    }
    // This switches the image component, whereas the hint view switches the active state of its
    // own icon object. If both refer to one icon, it is seen only when both agree.
    if (_hintIcon) _hintIcon->SetEnabled(shown);
}

void RewardedDrawerHintView::Describe(Fields& fields) {
    fields("buttonVisibility", _buttonVisibility)("hintIcon", _hintIcon)("dailyReward", dailyReward);
    fields("dailyRewardButton", dailyRewardButton);
}

void RewardedDrawerHintView::Construct(IRWWeeklyRewardService& weeklyRewards, IRWWeeklyService& weekly,
                                       IRWGeneralRewardService& generalRewards, IRWGeneralService& general,
                                       IRWOffer& offer, RDataDailyReward& dailyRewardData) {
    _weeklyRewards = weeklyRewards;
    _generalRewards = generalRewards;
    _offer = offer;
    _dailyRewardData = dailyRewardData;
    // The casts give both services one common type, which a braced list in a range loop needs.
    for (IRWRewardService* rewards :
         {static_cast<IRWRewardService*>(&weeklyRewards), static_cast<IRWRewardService*>(&generalRewards)})
        rewards->OnRewardListUpdate.Add(this, &RewardedDrawerHintView::Refresh);
    for (IRWTrackService* track : {static_cast<IRWTrackService*>(&weekly), static_cast<IRWTrackService*>(&general)}) {
        track->OnInitialized.Add(this, &RewardedDrawerHintView::Refresh);
        // The new count is dropped, because Refresh asks the sources again from the start.
        track->OnRWCountChanged.Add(this, [this](int) { Refresh(); });
    }
    RWOffer::OnInitialized.Add(this, &RewardedDrawerHintView::Refresh);
    RWOffer::OnAllClaimed.Add(this, &RewardedDrawerHintView::Refresh);
    if (dailyReward) {
        dailyReward->OnRewardResetted.Add(this, &RewardedDrawerHintView::Refresh);
        dailyReward->OnInitialized.Add(this, &RewardedDrawerHintView::Refresh);
        // The claim moves the saved day on after its event.
        dailyReward->OnRewardClaimed.Add(this, [this](const CurrencyAmount&, ClaimTypes) { Run(RefreshNextFrame()); });
    }
}

void RewardedDrawerHintView::OnDestroy() {
    // These two events are static and outlive this object, so its handlers have to be taken off by
    // hand.
    RWOffer::OnInitialized.RemoveAll(this);
    RWOffer::OnAllClaimed.RemoveAll(this);
}

Task<> RewardedDrawerHintView::RefreshNextFrame() {
    co_await WaitForOneFrame();
    Refresh();
}

void RewardedDrawerHintView::Refresh() {
    // The button is brought up to date first, so that it and the mark below follow the same set of
    // entries.
    if (_buttonVisibility) _buttonVisibility->Refresh();
    bool claimable = (_weeklyRewards && _weeklyRewards->IsThereAnyToClaim()) ||
                     (_generalRewards && _generalRewards->IsThereAnyToClaim()) ||
                     (_offer && _offer->IsThereAnyToClaim());
    // Without a dailyRewardButton the calendar counts as shown. With one that is inactive, a
    // waiting day alone lights no mark, though a weekly reward still does.
    const bool calendarShown = !dailyRewardButton || dailyRewardButton->ActiveInHierarchy();
    if (_dailyRewardData && calendarShown) claimable = claimable || _dailyRewardData->GetData()->CanClaimReward();
    // A mark on a button that is not there, or that opens nothing, promises what a press does not find.
    const bool shown = !_buttonVisibility || _buttonVisibility->CanShow();
    if (_hintIcon) _hintIcon->SetActive(claimable && shown);
}

}  // namespace zarv
