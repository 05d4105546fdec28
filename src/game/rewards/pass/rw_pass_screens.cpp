/*
 * Draws the reward pass and passes its clicks on to the track services, which hold the progress.
 * Opening the panel raises an event that selects the weekly tab, whose view then loads its rows.
 * Rows, the claim-all button and the notifications redraw when the services report a change, and
 * some also when a track is initialized. Objects may be enabled before their services arrive, so
 * several methods check for that or wait.
 */
#include "game/rewards/pass/rw_pass_screens.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "game/app/services/ticker.h"
#include "game/framework/extensions/date_time_extensions.h"

namespace zarv {

namespace {

constexpr float kScrollDelay = 0.5f;
constexpr float kScrollSeconds = 0.25f;
// Two updates a second keep the shown time from lagging by much more than half a second.
constexpr float kCooldownSeconds = 0.5f;

void Activate(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void RWPassPanel::OnCreate() {
    *view = Find<UiView>();
}

void RWPassPanel::Show() {
    if (*view) (*view)->Show();
    // Raised after the view is shown, and even when none was found; the tab view answers by
    // opening the weekly track.
    OnShowView.Invoke();
}

void RWPassPanel::Hide() {
    if (*view) (*view)->Hide();
    OnHideView.Invoke();
}

void RWUIViewItem::Describe(Fields& fields) {
    fields("claimButton", _claimButton)("claimableProgContainer", _claimableProgContainer);
    fields("claimRequireRWCountText", _claimRequireRWCountText)("claimProgress", _claimProgress);
    fields("lockState", _lockState)("claimedState", _claimedState)("claimableState", _claimableState);
    fields("lockContainer", _lockContainer)("rewardContainer", _rewardContainer)("rewardIcon", _rewardIcon);
    fields("rewardText", _rewardText);
}

void RWUIViewItem::Attach(IRWRewardService& rewards, IRWRewardMetaDataService& metaData) {
    _rewardService = rewards;
    _metaData = metaData;
    // The handler reads `_order` at the click, so a row can be attached before `Load` gives it its
    // place.
    if (_claimButton) _claimButton->OnClick.Add(this, &RWUIViewItem::OnClaimClicked);
}

void RWUIViewItem::Load(int order) {
    // Must come first, as the three checks below all look up their data by `_order`.
    _order = order;
    // Rows are created inactive and first become visible here.
    GetObject().SetActive(true);
    CheckState();
    CheckRewards();
    CheckRWCountProgress();
}

// Exactly one of collected, claimable and locked holds. Collected is tested first, so a claimed
// reward never shows as claimable even if the service would still allow the claim.
void RWUIViewItem::CheckState() {
    const bool collected = _rewardService->IsClaimed(_order);
    const bool claimable = !collected && _rewardService->CanClaim(_order);
    const bool locked = !collected && !claimable;
    Activate(_lockContainer, locked);
    Activate(_lockState, locked);
    Activate(_claimableState, claimable);
    Activate(_claimedState, collected);
}

void RWUIViewItem::CheckRewards() {
    const std::optional<RWRewardData> reward = _rewardService->GetReward(_order);
    Activate(_rewardContainer, reward.has_value());
    // An order without a reward hides its container and leaves the old text and icon untouched
    // behind it.
    if (!reward) return;
    if (_rewardText) _rewardText->SetText(_metaData->GetRewardValueString(*reward));
    if (_rewardIcon) _rewardIcon->SetSprite(_metaData->GetRewardIcon(*reward));
}

void RWUIViewItem::CheckRWCountProgress() {
    const int required = _rewardService->GetRequireRWCount(_order);
    // At least one, because the fill below divides by it and the remote record could hold 0.
    const int perStep = std::max(_rewardService->GetPerStep(), 1);
    const int seen = _rewardService->GetSeenRWCount();
    Activate(_claimableProgContainer, _rewardService->IsClaimed(_order) || _rewardService->CanClaim(_order));
    if (_claimRequireRWCountText) _claimRequireRWCountText->SetText(fmt::format("{}", required));
    // The bar covers only the last step before the row's requirement. With 15 required and 5 a
    // step, 12 seen leave 3, so the fill is 1 - 3/5 = 0.4; with 9 seen, 6 are left, more than a
    // step, and the bar stays empty.
    if (_claimProgress)
        _claimProgress->SetFillAmount(
            required - seen < perStep ? 1 - static_cast<float>(required - seen) / static_cast<float>(perStep) : 0);
}

void RWUIViewItem::OnClaimClicked() {
    _rewardService->Claim(_order);
}

void RWUIView::Describe(Fields& fields) {
    fields("container", _container)("background", _background)("viewItem", _viewItem);
    fields("viewItemContainer", _viewItemContainer)("lastOne", _lastOne);
}

void RWUIView::Attach(IRWRewardService& rewards, IRWTrackService& track, Resolver& resolver) {
    _rewardService = rewards;
    _trackService = track;
    _resolver = resolver;
    // The item serves as the template for the rows and must not show up as a row itself.
    if (_viewItem) _viewItem->SetActive(false);
    track.OnInitialized.Add(this, &RWUIView::Initialize);
    rewards.OnRewardListUpdate.Add(this, &RWUIView::LoadItems);
    track.OnRWCountChanged.Add(this, [this](int) { LoadItems(); });
    // A track that was initialized earlier has already raised its event, so the list is built at
    // once.
    if (track.Initialized()) Initialize();
}

void RWUIView::Initialize() {
    // A track that opens again, after a new week, gets a fresh list in place of the old one.
    for (const auto& row : _viewItemList)
        if (row) Destroy(row->GetObject());
    // Cleared before the check below, so that a view without a template or container keeps no
    // references to destroyed rows.
    _viewItemList.clear();
    if (!_viewItem || !_viewItemContainer) return;
    for (int order = 0; order < _rewardService->GetRewardsCount(); ++order) {
        // Created inactive so that injection comes before the row is first switched on, which
        // happens in `Load`.
        Object& row = InstantiateInactive(*_viewItem, _viewItemContainer.Get());
        // The track climbs: its first reward at the bottom.
        row.GetTransform().SetAsFirstSibling();
        _resolver->Inject(row);
        _viewItemList.emplace_back(row.Require<RWUIViewItem>());
    }
    if (_lastOne) {
        // Moved to the front after the rows, so it stands above the highest reward. Three rewards
        // end up from top to bottom as this object, then orders 2, 1 and 0.
        _lastOne->GetTransform().SetAsFirstSibling();
        _lastOne->SetActive(true);
    }
    // A closed view can skip this, because `Show` loads the rows itself.
    if (_container && _container->ActiveSelf()) LoadItems();
}

void RWUIView::LoadItems() {
    for (int order = 0; order < std::ssize(_viewItemList); ++order)
        if (_viewItemList[order]) _viewItemList[order]->Load(order);
}

void RWUIView::Show() {
    // The track climbs from the bottom, where its first rewards are.
    if (auto* list = _viewItemContainer ? _viewItemContainer->FindInParents<ScrollView>() : nullptr)
        list->SetVerticalPosition(0);
    Activate(_container, true);
    Activate(_background, true);
    LoadItems();
}

void RWUIView::Hide() {
    Activate(_container, false);
    Activate(_background, false);
}

void RWPassPanelTabView::Describe(Fields& fields) {
    fields("GeneralView", GeneralView)("GeneralViewButton", GeneralViewButton)("WeeklyView", WeeklyView);
    fields("WeeklyViewButton", WeeklyViewButton);
}

void RWPassPanelTabView::OnCreate() {
    // Every opening of the panel returns to the weekly tab, whichever was left open.
    RWPassPanel::OnShowView.Add(this, &RWPassPanelTabView::ShowWeekly);
    if (GeneralViewButton) GeneralViewButton->OnClick.Add(this, &RWPassPanelTabView::ShowGeneral);
    if (WeeklyViewButton) WeeklyViewButton->OnClick.Add(this, &RWPassPanelTabView::ShowWeekly);
}

void RWPassPanelTabView::ShowWeekly() {
    if (GeneralView) GeneralView->Hide();
    if (WeeklyView) WeeklyView->Show();
    if (GeneralViewButton) GeneralViewButton->SetInteractable(true);
    // The button of the open tab is disabled, which marks it as chosen and keeps it from being
    // clicked again.
    if (WeeklyViewButton) WeeklyViewButton->SetInteractable(false);
}

void RWPassPanelTabView::ShowGeneral() {
    if (WeeklyView) WeeklyView->Hide();
    if (GeneralView) GeneralView->Show();
    if (WeeklyViewButton) WeeklyViewButton->SetInteractable(true);
    if (GeneralViewButton) GeneralViewButton->SetInteractable(false);
}

void RWUIClaimAll::Describe(Fields& fields) {
    ManualButtonMovement::Describe(fields);
    fields("claimAllButton", _claimAllButton);
}

void RWUIClaimAll::OnCreate() {
    GetTransform().SetLocalScale(Vec3(1));
    ManualButtonMovement::OnCreate();
    RefreshState();
}

// Claims, new videos and a track's initialization can each change whether anything is left to
// claim, so all of them lead to `RefreshState`. The last line covers a track that was initialized
// before this call.
void RWUIClaimAll::Attach(IRWRewardService& rewards, IRWTrackService& track) {
    _rewardService = rewards;
    _trackService = track;
    if (_claimAllButton) _claimAllButton->OnClick.Add(this, [this] { _rewardService->ClaimAll(); });
    rewards.OnRewardClaimed.Add(this, [this](const RWRewardData&) { RefreshState(); });
    rewards.OnAllRewardClaimed.Add(this, [this](const std::vector<RWRewardData>&) { RefreshState(); });
    track.OnRWCountChanged.Add(this, [this](int) { RefreshState(); });
    track.OnInitialized.Add(this, &RWUIClaimAll::RefreshState);
    if (track.Initialized()) RefreshState();
}

void RWUIClaimAll::RefreshState() {
    // `OnCreate` also calls this and may run before `Attach` has set the service.
    if (!_rewardService) return;
    const bool any = _rewardService->IsThereAnyToClaim();
    if (_claimAllButton) _claimAllButton->SetInteractable(any);
    // The tween draws attention to the button only while there is something to claim; otherwise
    // the button goes back to rest.
    if (any) {
        PlayTween();
    } else {
        Reset();
    }
}

void RWUINotification::Attach(IRWRewardService& rewards, IRWTrackService& track) {
    _rewardService = rewards;
    rewards.OnRewardListUpdate.Add(this, &RWUINotification::Refresh);
    track.OnRWCountChanged.Add(this, [this](int) { Refresh(); });
    track.OnInitialized.Add(this, &RWUINotification::Refresh);
}

void RWUINotification::Refresh() {
    Activate(_container, _rewardService->IsThereAnyToClaim());
}

// One mark serves both tracks, so a change in either one asks both again: it stays on while at
// least one has a reward to claim.
void RWPassPanelUINotification::Construct(IRWWeeklyRewardService& weeklyRewards, IRWWeeklyService& weekly,
                                          IRWGeneralRewardService& generalRewards, IRWGeneralService& general) {
    _weekly = weeklyRewards;
    _general = generalRewards;
    weeklyRewards.OnRewardListUpdate.Add(this, &RWPassPanelUINotification::Refresh);
    generalRewards.OnRewardListUpdate.Add(this, &RWPassPanelUINotification::Refresh);
    weekly.OnRWCountChanged.Add(this, [this](int) { Refresh(); });
    general.OnRWCountChanged.Add(this, [this](int) { Refresh(); });
}

void RWPassPanelUINotification::Refresh() {
    Activate(_container, _weekly->IsThereAnyToClaim() || _general->IsThereAnyToClaim());
}

void RWScrollHandler::Attach(IRWRewardService& rewards, IRWTrackService& track) {
    _rewardService = rewards;
    _trackService = track;
}

// Runs each time the object is enabled, so a reopened list moves to the current target again.
void RWScrollHandler::OnEnable() {
    Run(ScrollToClaimable());
}

// Finds the scroll position of the lowest claimable order, or else of the lowest unclaimed one.
// Position 0 is the bottom, where order 0 lies; with 10 rewards, order 3 gives 0.3. The item
// height cancels out but must not be zero. An empty track never reaches the division, as neither
// loop runs.
std::optional<float> RWScrollHandler::TargetPosition(const IRWRewardService& rewards, float itemHeight) {
    const int count = rewards.GetRewardsCount();
    const auto at = [&](int order) {
        return itemHeight * static_cast<float>(order) / (itemHeight * static_cast<float>(count));
    };
    for (int order = 0; order < count; ++order) {
        if (rewards.CanClaim(order)) return at(order);
    }
    // With nothing to claim, the row that is being watched toward, rather than wherever the list was left.
    for (int order = 0; order < count; ++order) {
        if (!rewards.IsClaimed(order)) return at(order);
    }
    // No rewards, or all of them claimed: the caller leaves the list where it is.
    return std::nullopt;
}

Task<> RWScrollHandler::ScrollToClaimable() {
    while (!_trackService || !_trackService->Initialized()) co_await WaitForOneFrame();
    co_await WaitForOneFrame();
    const std::optional<float> target = TargetPosition(*_rewardService, _itemHeight);
    if (!target || !_scrollbar) co_return;
    // Enabling the object again within the delay and run of the last tween, 0.75 seconds together,
    // would otherwise leave two tweens moving the same list.
    scrollTween.Kill();
    // The starting position is read now, before the delay, and not when the movement begins.
    scrollTween = tween::Value(this, _scrollbar->VerticalPosition(), *target, kScrollSeconds, [this](float value) {
                      _scrollbar->SetVerticalPosition(value);
                  }).Delay(kScrollDelay);
}

void RWWeeklyUICooldown::Construct(IRWWeeklyLifeTimeService& calendar) {
    _calendar = calendar;
    // Kept as the pattern, because `UpdateText` overwrites the label and its placeholders would be
    // gone by the second update.
    if (_remainingTime) _originalText = _remainingTime->GetText();
    UpdateText();
}

void RWWeeklyUICooldown::OnEnable() {
    // Updates at once, so that the label does not show an old time until the first tick.
    UpdateText();
    ticker = Ticker::Schedule(kCooldownSeconds, this, &RWWeeklyUICooldown::UpdateText);
}

void RWWeeklyUICooldown::OnDisable() {
    // Pairs with the schedule in `OnEnable`; without it each enabling would add another running
    // ticker.
    Ticker::Stop(ticker);
}

void RWWeeklyUICooldown::UpdateText() {
    // `OnEnable` can come before `Construct`, when there is no calendar yet.
    if (!_calendar || !_remainingTime) return;
    _remainingTime->SetText(Format(_originalText, ToDhms(_calendar->Time().GetRemainingTime())));
}

// Hides the button until the lifetime track is initialized; the weekly track plays no part. If the
// track is already initialized, the button is shown at once and no listener is added.
void RWPassShowButtonStateHandler::Construct(IRWGeneralService& general) {
    GetObject().SetActive(false);
    if (general.Initialized()) return GetObject().SetActive(true);
    general.OnInitialized.Add(this, [this] { GetObject().SetActive(true); });
}

void RWPassPanelCloseButton::OnCreate() {
    if (auto* button = Find<Button>()) button->OnClick.Add(this, &RWPassPanel::Hide);
}

void RWPassPanelShowButton::OnCreate() {
    GetComponentAndAssign(_button);
    if (_button) _button->OnClick.Add(this, &RWPassPanel::Show);
}

}  // namespace zarv
