/*
 * Shows the watch-TV offer: its view, opening and closing buttons, notification mark, countdown,
 * progress bar and row of rewards. The screens hold little state of their own and follow static
 * events: `RWOffer` and `RWOfferDateService` tell them when the offer opens, is claimed or ends,
 * and `OnShowViewRequested` makes the progress and the items refresh. Progress and rewards are set
 * up from the remote record in a coroutine, so they have no data until it has loaded.
 */
#include "game/rewards/watchtv/rw_offer_screens.h"

#include "engine/core/format.h"
#include "game/economy/wallet/currency_manager.h"

namespace zarv {

namespace {

constexpr Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void RWOfferViewController::OnCreate() {
    GetComponentAndAssign(_view);
    *view = _view;
    RWOffer::OnAllClaimed.Add(this, &RWOfferViewController::Hide);
    RWOfferDateService::OnExpire.Add(this, &RWOfferViewController::Hide);
}

void RWOfferViewController::Show() {
    if (*view) (*view)->Show();
    OnShowViewRequested.Invoke();
}

// Can run twice when the last reward is taken: once for `OnAllClaimed` and once for the `OnExpire`
// that the date service raises in answer. Listeners of `OnHideViewRequested` then hear it twice.
void RWOfferViewController::Hide() {
    if (*view) (*view)->Hide();
    OnHideViewRequested.Invoke();
}

void RWShowOfferButton::OnCreate() {
    GetComponentAndAssign(_button);
    if (_button) _button->OnClick.Add(this, &RWOfferViewController::Show);
    RWOffer::OnInitialized.Add(this, [this] { SetShown(true); });
    RWOffer::OnAllClaimed.Add(this, [this] { SetShown(false); });
    RWOfferDateService::OnExpire.Add(this, [this] { SetShown(false); });
}

void RWShowPanelButtonOpener::Construct(RDataRWOffer& data) {
    _offerData = data;
    RWOffer::OnInitialized.Add(this, [this] {
        if (_showPanelButton) _showPanelButton->SetActive(true);
    });
    // The saved flag decides the first state; after that the event only ever shows the button.
    if (_showPanelButton) _showPanelButton->SetActive(_offerData->GetIsActive());
}

void RWCloseOfferButton::OnCreate() {
    GetComponentAndAssign(_button);
    if (_button) _button->OnClick.Add(this, &RWOfferViewController::Hide);
}

void RWOfferNotificationView::OnStart() {
    RWOffer::OnInitialized.Add(this, [this] { SetShown(true); });
    RWOffer::OnAllClaimed.Add(this, [this] { SetShown(false); });
    // Covers an offer that opened before this subscribed and whose event was therefore missed.
    SetShown(_offer && _offer->IsThereAnyToClaim());
}

void RWCountdownView::Construct(RWOfferDateService& dateService) {
    _dateService = dateService;
    _isInjected = true;
}

void RWCountdownView::OnEnable() {
    // Each enabling gets a new source, because the one cancelled by `OnDisable` stays cancelled.
    countdown.emplace();
    Run(Countdown(countdown->Token()));
}

void RWCountdownView::OnDisable() {
    if (countdown) countdown->Cancel();
}

// Whole days are dropped: 1 day, 1 hour, 1 minute and 1 second left reads 01H.01M.01S. A window
// already over reads 00H.00M.00S.
std::string RWCountdownView::FormatRemaining(TimeSpan remaining) {
    if (remaining < TimeSpan()) remaining = TimeSpan();
    // Opaque green, as RRGGBBAA.
    return fmt::format("FOR THE NEXT: <color=#{}>{:02}H.{:02}M.{:02}S</color>", "00FF00FF", remaining.Hours(),
                       remaining.Minutes(), remaining.Seconds());
}

Task<> RWCountdownView::Countdown(CancellationToken token) {
    co_await WaitForSystemUpAndRunning();
    if (!_isInjected) co_return;
    while (!token.IsCancelled()) {
        if (_countdownText) _countdownText->SetText(FormatRemaining(_dateService->GetRemainingTime()));
        // The token also goes to the wait, so that disabling the view need not sit out the second.
        co_await Delay(1, Clock::Scaled, token);
    }
}

void RWProgressView::Construct(RDataRWOffer& data, RWOfferRemoteService& remoteService) {
    _data = data;
    _remoteService = remoteService;
    if (_progressSlider) _progressSlider->SetFillAmount(0);
    RWOfferViewController::OnShowViewRequested.Add(this, &RWProgressView::Refresh);
    RWOffer::OnClaimed.Add(this, [this](int) { Refresh(); });
    Run(SetUp());
}

Task<> RWProgressView::SetUp() {
    co_await WaitForSystemUpAndRunning();
    if (!co_await _remoteService->LoadRemote()) co_return;
    _totalAdCount = _remoteService->Remote()->totalAdCount;
    // Five rewards give a step of 0.2. The test for zero avoids a division by zero.
    _stepIncrement = _totalAdCount > 0 ? 1.f / static_cast<float>(_totalAdCount) : 0;
}

// The saved count is the index of the last reward taken, hence the 1 added: after the second claim
// it is 1, and 2 steps of 0.2 fill 0.4 of the bar.
void RWProgressView::Refresh() {
    if (_progressSlider)
        _progressSlider->SetFillAmount(_stepIncrement * static_cast<float>(_data->GetClaimedAdCount() + 1));
}

void RewardViewItem::Describe(Fields& fields) {
    fields("rewardImage", _rewardImage)("rewardText", _rewardText)("claimedVFX", _claimedVFX);
}

void RewardViewItem::Initialize(int index, CurrencyType currency, double amount) {
    _rewardIndex = index;
    if (_rewardText) _rewardText->SetText(fmt::format("{}", amount));
    if (_rewardImage) _rewardImage->SetSprite(CurrencyManager::GetIconByType(currency));
}

void RewardViewItem::Refresh() {
    if (_offer && _offer->IsClaimed(_rewardIndex)) {
        SetClaimed();
    } else {
        SetUnclaimed();
    }
}

// White stands for untinted. The icon takes it as it is, while the text goes back to its own
// colour.
void RewardViewItem::Tint(Color color) {
    if (_rewardImage) _rewardImage->SetColor(color);
    if (!_rewardText) return;
    // Read once, before the first tint overwrites it; a later reading could pick up the grey.
    if (!textColor) textColor = _rewardText->GetColor();
    _rewardText->SetColor(color == kWhite ? *textColor : color);
}

void RewardViewItem::SetClaimed() {
    Tint(kClaimedTint);
    if (_claimedVFX) _claimedVFX->SetActive(true);
}

void RewardViewItem::SetUnclaimed() {
    Tint(kWhite);
    if (_claimedVFX) _claimedVFX->SetActive(false);
}

void RWRewardView::Construct(RWOfferRemoteService& remoteService) {
    _remoteService = remoteService;
    RWOfferViewController::OnShowViewRequested.Add(this, [this] {
        for (const auto& item : _rewardViewList)
            if (item) item->Refresh();
    });
    RWOffer::OnClaimed.Add(this, [this](int index) {
        // The list is empty until `SetUp` has run, so a claim that comes earlier marks nothing
        // here.
        if (index >= 0 && index < std::ssize(_rewardViewList) && _rewardViewList[index])
            _rewardViewList[index]->SetClaimed();
    });
    Run(SetUp());
}

Task<> RWRewardView::SetUp() {
    co_await WaitForSystemUpAndRunning();
    if (!co_await _remoteService->LoadRemote()) co_return;
    const RWOfferRemote& remote = *_remoteService->Remote();
    // Emptied first, so that the position of an item in the list equals the index of its reward,
    // on which the claim handler above relies.
    _rewardViewList.clear();
    for (RewardViewItem* item : FindAllInChildren<RewardViewItem>(Search::ActiveOnly))
        _rewardViewList.emplace_back(*item);
    // Only the rewards that the lists name can be shown.
    const int count = std::min(static_cast<int>(_rewardViewList.size()), remote.PayableCount());
    // With six items and five payable rewards, the first five are filled.
    for (int i = 0; i < count; ++i)
        _rewardViewList[i]->Initialize(i, remote.rewardTypeList[i], remote.rewardAmountList[i]);
}

}  // namespace zarv
