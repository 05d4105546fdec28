/*
 * Runs the upgrade panel around its cards: opening and closing it, the bar of currency counters,
 * and the notification that something can be bought. UpgradePanelOpener raises the event on which
 * UIUpgradeBody initialises the cards. Wallet events make the bar rebuild itself a frame later
 * from the prices that the cards have stored, and make the notification check the upgrades again.
 */
#include "game/hud/views/upgrade_panel.h"

#include <algorithm>

#include "game/app/ads/r_ad_manager.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/pooled_spawner.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/currency_ui/ui_currency.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/hud/views/store_flags.h"

namespace zarv {
namespace {

constexpr std::size_t kCountersPerLine = 4;
constexpr float kLineHeight = 35;
constexpr float kBottomHeight = 937.5f;
constexpr float kBottomY = -200;

}  // namespace

void UIUpgradeBody::Construct() {
    EventManager::HUD::OnUpgradeViewOpened.Add(this, &UIUpgradeBody::InitialiseCards);
    injected = true;
}

void UIUpgradeBody::InitialiseCards() {
    if (!injected) return;
    for (const Ref<UIUpgrade>& card : upgrades) card->InitialiseUI();
}

void UICurrencyBodyForUpgrades::Describe(Fields& fields) {
    fields("upgradeButtons", upgradeButtons)("currencyParent", currencyParent)("layoutBottom", layoutBottom);
}

void UICurrencyBodyForUpgrades::OnCreate() {
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UICurrencyBodyForUpgrades::RequestUpdate);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UICurrencyBodyForUpgrades::RequestUpdate);
}

void UICurrencyBodyForUpgrades::RequestUpdate() {
    // std::exchange returns the old value, so the first request starts the update and later ones
    // join it: three wallet events in one frame rebuild the bar once.
    if (!std::exchange(updatePending, true)) Run(UpdateAfterCards());
}

Task<> UICurrencyBodyForUpgrades::UpdateAfterCards() {
    // The wait lets the cards store their new prices first, whatever order the listeners are
    // called in; a purchase also raises the level only after paying.
    co_await WaitForOneFrame();
    // Reset before the rebuild, so that a change during or after it starts another update.
    updatePending = false;

    const std::vector<CurrencyType> required = RequiredCurrencies();
    MakeRoomFor(required.size());
    IPooledSpawner& pools = **IPooledSpawner::current;
    // Old counters go back first, so that the pool can hand the same ones out again below.
    for (UICurrency* counter : currencyParent->FindAllInChildren<UICurrency>())
        pools.ReturnToPool(counter->GetObject());
    for (const CurrencyType type : required) {
        const Object* copy = pools.TakeFromPool(PoolEnum::UICurrencyUpdate, *currencyParent);
        // A pool that yields nothing costs one counter, not the rest of the bar.
        if (!copy) continue;
        UICurrency& counter = copy->Require<UICurrency>();
        counter.SetIcon(CurrencyManager::GetIconByType(type), type);
        counter.UpdateText(EconomyManager::GetCurrencyAmount(type));
        counter.GetTransform().SetLocalScale(Vec3(1));
    }
}

std::vector<CurrencyType> UICurrencyBodyForUpgrades::RequiredCurrencies() const {
    std::vector<CurrencyType> required;
    for (const Ref<UIUpgradeBase>& card : upgradeButtons) {
        if (!card) continue;
        for (const CurrencyType type : card->GetUpgradeCostTypes()) {
            // Keeps the order of first appearance: a card that costs bones and pearls, then one
            // that costs pearls and shells, give bones, pearls, shells.
            if (std::ranges::find(required, type) == required.end()) required.push_back(type);
        }
    }
    return required;
}

void UICurrencyBodyForUpgrades::MakeRoomFor(std::size_t counterCount) {
    if (!layoutBottom) return;
    // Up to 4 counters keep the height at 937.5 and y at -200; a fifth gives 902.5 and -235, which
    // frees one line above.
    const float secondLine = counterCount > kCountersPerLine ? kLineHeight : 0;
    layoutBottom->SetHeight(kBottomHeight - secondLine);
    layoutBottom->SetAnchoredPosition({layoutBottom->AnchoredPosition().x, kBottomY - secondLine});
}

void UIUpgradeNotification::OnEnable() {
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UIUpgradeNotification::UpdateNotification);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UIUpgradeNotification::UpdateNotification);
    // A purchase is paid before the price goes up, so the wallet's event alone would judge by the old one.
    EventManager::Upgrade::OnUpgradeIncreased.Add(this, &UIUpgradeNotification::UpdateNotification);
    // The first OnEnable leaves the check to OnStart; later ones do it here, to catch what changed
    // while nothing was subscribed.
    if (didInitialise) UpdateNotification();
}

void UIUpgradeNotification::OnStart() {
    didInitialise = true;
    UpdateNotification();
}

void UIUpgradeNotification::OnDisable() {
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    EventManager::Upgrade::OnUpgradeIncreased.RemoveAll(this);
}

void UIUpgradeNotification::UpdateNotification() {
    SetNotification(std::ranges::any_of(EnumValues<UpgradeType>(), UIUpgrade::CanBuy));
}

void UpgradePanelOpener::OpenPanel() {
    EventManager::HUD::OnUpgradeButtonViewClosed.Invoke();
    EventManager::HUD::OnUpgradeViewOpened.Invoke();
    EventManager::Tutorial::OnOpenUpgrade.Invoke();
    RAnalytics::Upgrade::UpgradePanelOpened(UpgradeTypeEvent::main_upgrade);
}

void UpgradePanelCloser::ClosePanel() {
    EventManager::HUD::OnUpgradeViewClosed.Invoke();
    EventManager::HUD::OnUpgradeButtonViewOpened.Invoke();
    if (!*StoreFlags::isSubscribed) RAdManager::ShowInterstitial();
}

}  // namespace zarv
