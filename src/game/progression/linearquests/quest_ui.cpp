/*
 * Shows the running quest of the linear chain on a card, and the final reward once the chain is
 * done. QuestUI hears of a new quest from LinearQuestManager and hands it to the card, which then
 * follows that quest's own update and completion events. The card animates in a coroutine, so a
 * quest may change or vanish while it waits. The hint button tracks the same manager events and
 * passes presses on to the quest.
 */
#include "game/progression/linearquests/quest_ui.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/bound_call.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/events/hud_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/progression/linearquests/linear_quest_manager.h"

namespace zarv::Tolmar::Engine::LinearQuests::UI {
namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kTintSeconds = 0.25f;
constexpr float kScaleSeconds = 0.75f;
constexpr float kScaleDelay = 1;
/// The card overshoots a little and stays so.
constexpr float kShownScale = 1.15f;

std::string ProgressText(float progress, float target) {
    return fmt::format("{}/{}", progress, target);
}

}  // namespace

// The handlers are attached before the display begins, so progress reported while the card is
// still animating is not missed.
void QuestUIItem::LoadQuest(QuestItem& quest) {
    shown = quest;
    quest.OnQuestUpdate.Add(this, &QuestUIItem::OnQuestUpdated);
    quest.OnQuestComplete.Add(this, &QuestUIItem::OnQuestCompleted);
    OnQuestDisplayed(quest);
}

void QuestUIItem::OnDestroy() {
    if (!shown) return;
    shown->OnQuestUpdate.Remove(this, &QuestUIItem::OnQuestUpdated);
    shown->OnQuestComplete.Remove(this, &QuestUIItem::OnQuestCompleted);
}

}  // namespace zarv::Tolmar::Engine::LinearQuests::UI

namespace zarv::Tolmar::Engine::LinearQuests::UI::Samples {

void SimpleQuestUIItem::Describe(Fields& fields) {
    QuestUIItem::Describe(fields);
    fields("rewardLocalX", rewardLocalX)("rewardAnchoredX", rewardAnchoredX)("noRewardLocalX", noRewardLocalX);
    fields("noRewardAnchorX", noRewardAnchorX)("panelBg", panelBg)("icon", icon)("description", description);
    fields("progress", progress)("progressText", progressText)("completeParticle", completeParticle)("rect", rect);
    fields("rewardItem", rewardItem)("progressItem", progressItem)("rewardText", rewardText);
    fields("rewardIcon", rewardIcon);
}

void SimpleQuestUIItem::OnQuestDisplayed(QuestItem& quest) {
    Run(Display(quest));
}

void SimpleQuestUIItem::OnQuestUpdated(QuestItem& quest) {
    // A target of zero counts as full, which avoids dividing by zero. Progress 3 of 12 fills a
    // quarter of the bar.
    const float share = quest.Initial() > 0 ? std::clamp(quest.Progress() / quest.Initial(), 0.f, 1.f) : 1.f;
    tween::Fill(progress, share, kFillSeconds);
    progressText->SetText(ProgressText(quest.Progress(), quest.Initial()));
}

void SimpleQuestUIItem::OnQuestCompleted(QuestItem& quest) {
    if (completeParticle) {
        // Switching the effect off first makes the next line a real change, so it starts over even
        // if it is still active from an earlier quest.
        completeParticle->SetActive(false);
        completeParticle->SetActive(true);
    }
    tween::Fill(progress, 1, kFillSeconds);
    // Writes the target on both sides, whatever the progress: CompleteQuest can be called directly
    // with the count still short.
    progressText->SetText(ProgressText(quest.Initial(), quest.Initial()));
}

void SimpleQuestUIItem::SetColors(Color panel, Color fill) {
    panelBg->SetColor(panel);
    progress->SetColor(fill);
}

// Takes the quest as a Ref by value, so the handle lives in the coroutine across its waits. The
// first card only grows in, after 1 s of delay and 0.75 s of scaling. A later one first tints for
// 0.25 s and shrinks for 1.75 s, so its content changes after about 2 s.
Task<> SimpleQuestUIItem::Display(Ref<QuestItem> quest) {
    if (firstDisplay) {
        rect->GetTransform().SetLocalScale(Vec3(0));
        firstDisplay = false;
    } else {
        // Both tints are started before either is awaited, so they run side by side and take 0.25
        // s together, not 0.5 s.
        const Tween panelTint = tween::Tint(panelBg, config->panelColor_completed, kTintSeconds);
        const Tween fillTint = tween::Tint(progress, config->fillColor_completed, kTintSeconds);
        co_await panelTint;
        co_await fillTint;
        co_await tween::Scale(rect->GetTransform(), 0.f, kScaleSeconds).Delay(kScaleDelay).Ease(Ease::InBack);
    }
    // The quest may have been destroyed during the waits above, so this check must come before its
    // first use.
    if (!quest) co_return;
    // The card is at scale zero here, so the change of colours and content is not seen.
    SetColors(config->panelColor_default, config->fillColor_default);
    if (quest->Icon()) icon->SetSprite(quest->Icon());
    description->SetText(quest->Description());
    SetReward(*quest);
    // Draws the bar and the numbers from the quest's present state, which may have moved on since
    // the display began.
    OnQuestUpdated(*quest);
    co_await tween::Scale(rect->GetTransform(), kShownScale, kScaleSeconds).Delay(kScaleDelay).Ease(Ease::OutBack);
}

// Shows the first reward only, though the quest may have more. Without one, the reward item is
// hidden and the description and progress shift to their other x positions; y and z are kept.
void SimpleQuestUIItem::SetReward(const QuestItem& quest) {
    const std::vector<CurrencyAmount>& rewards = quest.Settings().rewards;
    rewardItem->GetObject().SetActive(!rewards.empty());
    const bool hasReward = !rewards.empty();
    if (hasReward) {
        rewardIcon->SetSprite(CurrencyManager::GetIconByType(rewards.front().currencyType));
        rewardText->SetText(fmt::format("{}", rewards.front().currencyValue));
    }
    Transform& text = description->GetTransform();
    const Vec3 local = text.LocalPosition();
    text.SetLocalPosition({hasReward ? rewardLocalX : noRewardLocalX, local.y, local.z});
    const Vec2 anchored = progressItem->AnchoredPosition();
    progressItem->SetAnchoredPosition({hasReward ? rewardAnchoredX : noRewardAnchorX, anchored.y});
}

}  // namespace zarv::Tolmar::Engine::LinearQuests::UI::Samples

namespace zarv::Tolmar::Engine::LinearQuests::UI {

void QuestUI::Describe(Fields& fields) {
    fields("questCompletedRewardSO", questCompletedRewardSO)("questContainer", questContainer);
    fields("questCompletedContainer", questCompletedContainer)("completedRewardImage", completedRewardImage);
    fields("completedRewardText", completedRewardText)("questUIItem", questUIItem);
}

void QuestUI::DescribeOperations(Operations& operations) {
    operations("AllQuestCompletedAndReward", this, &QuestUI::AllQuestCompletedAndReward);
    operations("ChangeContainerState", this, &QuestUI::ChangeContainerState);
}

void QuestUI::OnCreate() {
    LinearQuestManager::OnQuestStarted.Add(this, &QuestUI::OnQuestStarted);
    LinearQuestManager::OnAllQuestsCompleted.Add(this, &QuestUI::OnAllQuestsCompleted);
    LinearQuestManager::OnAllQuestRewardCollected.Add(this, &QuestUI::OnAllQuestRewardCollected);
}

// Starts from the asset's values and then reads the remote JSON over them. The deep copy keeps the
// remote values out of the asset; without an asset the JSON is read into a default reward.
void QuestUI::Construct(RemoteManager& /*remote*/) {
    if (questCompletedRewardSO) finalReward = DeepCopy(*questCompletedRewardSO);
    finalReward.DeserializeJson(RemoteManager::GetLinearQuestCompletedReward());
}

void QuestUI::OnDestroy() {
    LinearQuestManager::OnQuestStarted.Remove(this, &QuestUI::OnQuestStarted);
    LinearQuestManager::OnAllQuestsCompleted.Remove(this, &QuestUI::OnAllQuestsCompleted);
    LinearQuestManager::OnAllQuestRewardCollected.Remove(this, &QuestUI::OnAllQuestRewardCollected);
}

void QuestUI::OnQuestStarted(QuestItem& quest) {
    questUIItem->LoadQuest(quest);
}

void QuestUI::OnAllQuestRewardCollected() {
    EventManager::HUD::OnLinearQuestViewClosed.Invoke();
}

// Fills in the final panel before it is shown. Only the first currency is displayed, although
// AllQuestCompletedAndReward pays them all; with an empty list the image and text stay as they
// are.
void QuestUI::HideQuest() {
    if (!finalReward.currencyAmounts.empty()) {
        const CurrencyAmount& first = finalReward.currencyAmounts.front();
        completedRewardImage->SetSprite(CurrencyManager::GetIconByType(first.currencyType));
        completedRewardText->SetText(fmt::format("{}", first.currencyValue));
    }
    questContainer->SetActive(false);
    questCompletedContainer->SetActive(true);
}

void QuestUI::ChangeContainerState(bool shown) {
    questContainer->SetActive(shown);
}

// No flag is set directly here: the guard depends on DidTakeReward turning true before a second
// press. The HUD events go out before the wallet is credited, entry by entry.
void QuestUI::AllQuestCompletedAndReward() {
    // The panel takes a moment to go: a second press in that time must not pay again.
    if (LinearQuestManager::DidTakeReward()) return;
    EventManager::HUD::OnLinearQuestViewClosed.Invoke();
    EventManager::HUD::OnLinearQuestTakeReward.Invoke();
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(finalReward.currencyAmounts, nullptr, RewardCollectedType::None, "");
    for (const CurrencyAmount& reward : finalReward.currencyAmounts) {
        EconomyManager::IncreaseCurrency(reward.currencyType, reward.currencyValue, "Linear Quest Completed");
    }
}

void HintQuestButton::DescribeOperations(Operations& operations) {
    operations("HintStarted", this, &HintQuestButton::HintStarted);
}

void HintQuestButton::OnCreate() {
    LinearQuestManager::OnQuestStarted.Add(this, &HintQuestButton::OnQuestStarted);
    LinearQuestManager::OnAllQuestsCompleted.Add(this, &HintQuestButton::OnChainEnded);
}

void HintQuestButton::OnQuestStarted(QuestItem& quest) {
    // The cast gives null for a quest that is not hintable. The button is then hidden, and
    // HintStarted does nothing.
    hintQuestItem = dynamic_cast<HintableQuestItem*>(&quest);
    if (container) container->GetObject().SetActive(static_cast<bool>(hintQuestItem));
}

// Forgets the last quest as well as hiding the button, so a late call cannot start a hint for a
// finished goal.
void HintQuestButton::OnChainEnded() {
    hintQuestItem = nullptr;
    if (container) container->GetObject().SetActive(false);
}

void HintQuestButton::HintStarted() {
    if (hintQuestItem) hintQuestItem->HintStarted();
}

}  // namespace zarv::Tolmar::Engine::LinearQuests::UI
