/*
 * Shows one reward at a time and keeps it in `uncollected` until the player collects it or a newer
 * one replaces it. Whichever comes first takes the reward out of that field before running its
 * callback, and so the callback cannot run twice. Collecting also closes the view, reports the
 * reward, restarts the pop-up queue and saves.
 */
#include "game/hud/popups/ui_global_info.h"

#include "game/app/bridges/feedback.h"
#include "game/app/bridges/hud_views.h"
#include "game/app/events/hud_events.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {
namespace {

constexpr float kRowHeight = 550;

}  // namespace

void UIGlobalInfo::Describe(Fields& fields) {
    fields("iAPurchaseParticle", iAPurchaseParticle)("content", content)("view", view);
    fields("collectButton", collectButton)("uiCurrencyElementParent", uiCurrencyElementParent);
    fields("uiGlobalInfoElementPrefab", uiGlobalInfoElementPrefab)("collectionUpdater", collectionUpdater);
}

void UIGlobalInfo::OnCreate() {
    EventManager::HUD::OnCurrencyGlobalInfo.Add(this, &UIGlobalInfo::OnRewardGiven);
    collectButton->OnClick.Add(this, &UIGlobalInfo::OnCollectClick);
}

void UIGlobalInfo::SetiaPurchaseParticle(bool shown) {
    if (iAPurchaseParticle) iAPurchaseParticle->SetActive(shown);
}

void UIGlobalInfo::OnRewardGiven(const std::vector<CurrencyAmount>& currencies, const Action& onComplete,
                                 RewardCollectedType type, const std::string& source) {
    // Checked before anything is touched, so a list that cannot be shown leaves the reward on
    // screen as it is.
    if (!IsShowableReward(currencies)) return;
    // Must come before the assignment below, which would drop the older reward together with its
    // callback.
    SettleUncollected();
    uncollected = {currencies, onComplete, type, source};

    SetiaPurchaseParticle(type == RewardCollectedType::IAPurchase);
    view->Show();
    const std::size_t fullRows = currencies.size() / RewardList::kColumns;
    content->SetHeight(static_cast<float>(fullRows) * kRowHeight);
    list.Show(currencies, uiGlobalInfoElementPrefab, *uiCurrencyElementParent);
}

// Empties the field before each callback and looks again after it. Say A is held and B arrives: if
// A's callback gives C, the nested `OnRewardGiven` stores C, the loop then settles C as well, and
// only then is B stored and shown.
void UIGlobalInfo::SettleUncollected() {
    // A callback may itself give a reward.
    while (const std::optional<Reward> reward = std::exchange(uncollected, {})) {
        if (reward->onComplete) reward->onComplete();
    }
}

void UIGlobalInfo::OnCollectClick() {
    // Taken out at once, so a second click on the button finds nothing and returns.
    const std::optional<Reward> reward = std::exchange(uncollected, {});
    if (!reward) return;

    view->Hide();
    list.Clear();
    SetiaPurchaseParticle(false);
    ReportRewardCollected(reward->type, reward->source);
    FlyRewardToHud(reward->currencies, *collectionUpdater);
    Feedback::PlaySFX(SFXType::gold_coins);

    // Runs after the view is hidden and the list cleared. If the callback gives a new reward, its
    // pop-up is therefore not closed by the steps above.
    if (reward->onComplete) reward->onComplete();
    RewardPopUpBus::OnHide.Invoke();
    PopUpQueueSystem::StartQueue();
    // Saved last, so that what the callback paid is included.
    EconomyManager::SaveData();
}

}  // namespace zarv
