/*
 * Connects the parts of a reward panel to the reward they are handed. A widget that needs
 * something from the reward asks for an interface by `dynamic_cast` and stops there when the cast
 * fails. The widgets of a limited reward draw once and then redraw on `OnAdWatched`, which the
 * energy reward also raises when its window starts anew; the countdown text follows `OnUpdated`.
 * Clicks go the other way, to `WatchAd` or to the energy bus.
 */
#include "game/rewards/energy/ad_reward_widgets.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "game/app/services/time_formatter.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void UIAdRewardCurrencyAmount::Initialize(IAdRewardComponent& reward) {
    const auto* adReward = dynamic_cast<IAdReward*>(&reward);
    if (!adReward) return;
    if (_currencyImage) _currencyImage->SetSprite(CurrencyManager::GetIconByType(adReward->Currency()));
    if (_amountText) _amountText->SetText(ToCurrencyFormat(adReward->Amount(), 2, 1000));
}

void UIAdRewardWatchButton::Initialize(IAdRewardComponent& reward) {
    _adReward = dynamic_cast<IAdReward*>(&reward);
    if (!_adReward) return;
    GetComponentAndAssign(button);
    if (button) button->OnClick.Add(this, &UIAdRewardWatchButton::Watch);
}

void UIAdRewardWatchButton::Watch() {
    if (_adReward) _adReward->WatchAd();
}

void UIAdRewardPanelCloseButton::Initialize(IAdRewardComponent&) {
    GetComponentAndAssign(button);
    if (button) button->OnClick.Add(this, &UIAdRewardPanelCloseButton::Close);
}

// Hides nothing itself: the panel's visualizers listen for this event and hide the body or turn
// ready.
void UIAdRewardPanelCloseButton::Close() {
    EnergyCargoCapacityBusSystem::OnEnergyAdRewardPanelClosed.Invoke();
}

void UILimitedAdRewardButtonActivator::Initialize(IAdRewardComponent& reward) {
    _adReward = dynamic_cast<ILimitedAdReward*>(&reward);
    if (!_adReward) return;
    GetComponentAndAssign(button);
    Refresh();
    // Added only after the cast has succeeded, because `Refresh` uses `_adReward` without a check
    // of its own.
    _adReward->OnAdWatched().Add(this, &UILimitedAdRewardButtonActivator::Refresh);
}

void UILimitedAdRewardButtonActivator::Refresh() {
    if (button) button->GetObject().SetActive(!_adReward->HasReachedLimit());
}

void UILimitedAdRewardDisplayer::Initialize(IAdRewardComponent& reward) {
    _adReward = dynamic_cast<ILimitedAdReward*>(&reward);
    if (!_adReward) return;
    Refresh();
    _adReward->OnAdWatched().Add(this, &UILimitedAdRewardDisplayer::Refresh);
}

void UILimitedAdRewardDisplayer::Refresh() {
    const bool reached = _adReward->HasReachedLimit();
    for (const Ref<Object>& shown : _reachLimitGo) {
        if (shown) shown->SetActive(reached);
    }
    for (const Ref<Object>& shown : _unReachLimitGo) {
        if (shown) shown->SetActive(!reached);
    }
}

void UILimitedAdRewardRemainingDisplay::Initialize(IAdRewardComponent& reward) {
    _adReward = dynamic_cast<ILimitedAdReward*>(&reward);
    if (!_adReward) return;
    Refresh();
    _adReward->OnAdWatched().Add(this, &UILimitedAdRewardRemainingDisplay::Refresh);
}

void UILimitedAdRewardRemainingDisplay::Refresh() {
    // The count can exceed the limit when a saved count meets a lower remote limit: limit 3 with 5
    // watched gives -2, shown as 0.
    const int remaining = std::max(0, _adReward->AdLimit() - _adReward->AdsWatched());
    // The pattern is a field, so fmt checks it at run time and throws on a malformed one.
    if (_remainingText) _remainingText->SetText(fmt::format(fmt::runtime(_remainingInfo), remaining));
}

void UITimedAdRewardCountdownDisplay::Initialize(IAdRewardComponent& reward) {
    auto* timed = dynamic_cast<ITimedAdReward*>(&reward);
    // `Countdown()` is null until the reward runs, and this is the only time it is asked for, so
    // the widget must be initialized after `OnRunning`.
    _countdown = timed ? timed->Countdown() : nullptr;
    if (!_countdown) return;
    Refresh();
    _countdown->OnUpdated().Add(this, &UITimedAdRewardCountdownDisplay::Refresh);
}

void UITimedAdRewardCountdownDisplay::Refresh() {
    if (_resetTimerText)
        _resetTimerText->SetText(
            fmt::format(fmt::runtime(_resetTimerInfo), TimeFormatter::FormatTime(_countdown->TimeRemaining())));
}

}  // namespace zarv
