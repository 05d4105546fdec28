/*
 * Runs a track of reward steps: it restores what was claimed, pays what can be claimed and keeps
 * the HUD in line. MilestoneController gets its data through Construct for an ordinary track or
 * through Init for the live event's, and both lead to Initialise, which builds the elements once.
 * A claim tap arrives through the local data's OnClaimClicked, and MilestoneBase then takes all
 * waiting steps together, saves, pays and refreshes. Which steps are claimable is asked of the
 * HUD's elements, while the repository keeps just the index of the last claimed step.
 */
#include "game/progression/milestones/milestone_track.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/progression/liveevents/milestone_event_currency.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "game/progression/milestones/milestone_track_hud.h"

namespace zarv {

// The result refers to a member of this step and lives no longer than it does. A type outside the
// three cases throws instead of passing for some other reward.
const Milestones::MilestoneRewardBase& MilestoneElementSettings::Reward() const {
    switch (rewardType) {
        case MilestoneRewardType::Currency: return currencyReward;
        case MilestoneRewardType::Experience: return experienceReward;
        case MilestoneRewardType::Upgrade: return upgradeReward;
    }
    throw std::out_of_range(fmt::format("no milestone reward of type {}", static_cast<int>(rewardType)));
}

void MilestoneElementSettings::Describe(Fields& fields) {
    fields("rewardType", rewardType)("currencyReward", currencyReward)("experienceReward", experienceReward);
    fields("upgradeReward", upgradeReward)("isEventMilestone", isEventMilestone)("eventPearlAmount", eventPearlAmount);
}

void MilestoneConfigs::Describe(Fields& fields) {
    fields("milestoneType", milestoneType)("milestoneTargetCurrency", milestoneTargetCurrency);
    fields("currencyTitle", currencyTitle)("experienceTitle", experienceTitle)("claimButtonText", claimButtonText);
    fields("frame", frame)("frameClaimed", frameClaimed)("elementSettingsList", elementSettingsList);
}

int MilestoneLocalData::TotalRewardCount() const {
    return configs ? static_cast<int>(configs->elementSettingsList.size()) : 0;
}

// currentIndex counts from zero and names the last claimed step. With 20 steps and index 5 this
// gives 5 / 20 + 0.018 = 0.268. A track with no steps gives 0 and avoids the division.
float MilestoneLocalData::ProgressAmount() const {
    const int total = TotalRewardCount();
    // A little more than the share, so that a track just begun shows a sliver of its bar.
    return total == 0 ? 0.f : static_cast<float>(currentIndex) / static_cast<float>(total) + 0.018f;
}

std::vector<int> MilestoneLocalData::GetClaimableList() const {
    std::vector<int> claimable;
    // Without the wallet or the HUD nothing counts as claimable yet, so early callers get an empty
    // list.
    if (!EconomyManager::Constructed() || !hud) return claimable;
    const auto& elements = hud->RewardLayout().Elements();
    // Goes from first to last, so the indices rise; OnClaimClicked relies on that order.
    for (int index = 0; index < std::ssize(elements); ++index) {
        if (elements[index]->CheckForClaimable() == MilestoneElementState::Claimable) claimable.push_back(index);
    }
    return claimable;
}

bool MilestoneLocalData::HasAnyClaimableReward() const {
    return !GetClaimableList().empty();
}

// The result is a count, not a position: with the steps at 4 and 5 waiting it is 2.
int MilestoneLocalData::ClaimableIndex() const {
    return static_cast<int>(GetClaimableList().size());
}

// Also a count, taken from the elements' states and not from the saved index, and 0 without a HUD.
int MilestoneLocalData::ClaimedIndex() const {
    if (!hud) return 0;
    return static_cast<int>(std::ranges::count(hud->RewardLayout().Elements(), MilestoneElementState::Claimed,
                                               &MilestoneUIRewardElement::State));
}

// Needs the elements to exist already, so it runs after CreateElements.
void MilestoneBase::GetData() {
    localData.currentIndex = milestoneData->GetMilestoneData(localData.configs->milestoneType).currentIndex;
    const auto& elements = localData.hud->RewardLayout().Elements();
    // The index of the last claimed step plus one is the number claimed: 2 marks elements 0 to 2,
    // and -1 marks none. The cap covers a track that has become shorter, where a saved 9 over six
    // elements marks six.
    const int claimed = std::min<int>(localData.currentIndex + 1, static_cast<int>(elements.size()));
    for (int index = 0; index < claimed; ++index) elements[index]->Claimed();
}

void MilestoneBase::SaveData() {
    milestoneData->SetMilestoneData(localData.configs->milestoneType, {.currentIndex = localData.currentIndex});
}

void MilestoneBase::CreateElements() {
    localData.hud->RewardLayout().Create(localData);
}

void MilestoneBase::OnClaimClicked() {
    // Gathered up front, so the loop below works through a fixed list while it marks elements.
    const std::vector<int> claimable = localData.GetClaimableList();
    if (claimable.empty()) return;
    const auto& elements = localData.hud->RewardLayout().Elements();
    std::vector<MilestoneElementSettings> claimed;
    for (const int index : claimable) {
        const MilestoneElementSettings& step = elements[index]->Settings();
        claimed.push_back(step);
        if (step.isEventMilestone) {
            // The pearls become an entry of their own, so two event steps give four entries to
            // pay. The entry's rewardType is left at its default, which has to be Currency for the
            // pearls to be paid and shown.
            MilestoneElementSettings pearls;
            pearls.currencyReward.currencyType = CurrencyType::c_pearl;
            pearls.currencyReward.rewardAmount = step.eventPearlAmount;
            claimed.push_back(pearls);
        }
        elements[index]->Claimed();
        // The indices rise, so this ends on the highest one claimed. After claiming 3 and 4 it is
        // 4, and the next load marks elements 0 to 4.
        localData.currentIndex = index;
    }
    // Marked and paid together, and on the disk before the pop-up is collected.
    SaveData();
    for (const MilestoneElementSettings& step : claimed) Claim(step);
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    const std::vector<CurrencyAmount> shown = GetRewards(claimed);
    // Upgrades are not in this list, so a claim of upgrades alone brings no pop-up.
    if (!shown.empty()) EventManager::HUD::OnCurrencyGlobalInfo.Invoke(shown, nullptr, RewardCollectedType::None, "");
    UpdateComponents();
}

void MilestoneBase::Claim(const MilestoneElementSettings& step) {
    const std::string source(EnumName(localData.configs->milestoneType));
    switch (step.rewardType) {
        case MilestoneRewardType::Currency:
            EconomyManager::IncreaseCurrency(step.currencyReward.currencyType, step.currencyReward.rewardAmount,
                                             source);
            return;
        case MilestoneRewardType::Experience:
            ExperienceManager::Gain(static_cast<float>(step.experienceReward.rewardAmount), true);
            return;
        case MilestoneRewardType::Upgrade:
            // An upgrade does not go through the wallet: its stat, calculation and value are
            // handed to the listeners of this event, and the claim's time goes into the info text.
            EventManager::Upgrade::OnAddStatEventData.Invoke(
                {.eventType = EventType::Milestone,
                 .statName = step.upgradeReward.statName,
                 .calculationType = step.upgradeReward.calculationType,
                 .value = step.upgradeReward.rewardAmount,
                 .info = fmt::format("{}- Reward Index = {} - {}", source, 1, DateTime::Now().ToString())});
            return;
    }
    throw std::out_of_range(fmt::format("no milestone reward of type {}", static_cast<int>(step.rewardType)));
}

std::vector<CurrencyAmount> MilestoneBase::GetRewards(const std::vector<MilestoneElementSettings>& steps) const {
    std::vector<CurrencyAmount> shown;
    for (const MilestoneElementSettings& step : steps) {
        switch (step.rewardType) {
            case MilestoneRewardType::Currency:
                shown.push_back({step.currencyReward.currencyType, step.currencyReward.rewardAmount});
                break;
            case MilestoneRewardType::Experience:
                // Experience is dressed as a currency just for the pop-up; Claim pays it through
                // ExperienceManager.
                shown.push_back({CurrencyType::mq_experience, step.experienceReward.rewardAmount});
                break;
            case MilestoneRewardType::Upgrade: break;
            default: throw std::out_of_range("no such milestone reward");
        }
    }
    return shown;
}

void MilestoneBase::UpdateComponents() {
    if (!localData.hud) return;
    if (localData.HasAnyClaimableReward()) {
        localData.hud->ActivateClaimLayout();
    } else {
        localData.hud->InactivateClaimLayout();
    }
    localData.hud->UpdateCanvas();
}

void MilestoneController::Describe(Fields& fields) {
    fields("configs", configs)("isEventMilestone", isEventMilestone)("hud", localData.hud)("view", view);
    fields("closeButton", closeButton)("eventCurrencyController", eventCurrencyController);
}

void MilestoneController::Construct(RDataMilestone& data) {
    // The live event's track waits for its event screen, which hands it the running event's steps.
    if (isEventMilestone) return;
    milestoneData = data;
    Initialise();
}

void MilestoneController::Init(RDataMilestone& data, const RuntimeEventSystem& system) {
    // A track is built once, so later calls change nothing, not even the steps it was built with.
    if (isInjectCompleted) return;
    milestoneData = data;
    runtimeEventSystem = &system;
    // Leaving here keeps isInjectCompleted false, so a later Init can still build the track once
    // an event with steps is running.
    if (!system.isEventStarted || !system.currentEventSettings.eventMilestoneData) return;
    configs = system.currentEventSettings.eventMilestoneData;
    Initialise();
    if (isEventMilestone && eventCurrencyController)
        eventCurrencyController->Init(system.currentEventSettings.eventCurrency, *this);
}

void MilestoneController::OnClaimClicked() {
    MilestoneBase::OnClaimClicked();
    if (!isEventMilestone || !runtimeEventSystem) return;
    const int claimed = localData.ClaimedIndex();
    // oldClaimedIndex is the next step to report, counted from 1. If the screen opened with two
    // steps claimed it is 3; once the count reads 4, steps 3 and 4 are reported and it rests at 5,
    // so no step is reported twice.
    for (; oldClaimedIndex <= claimed; ++oldClaimedIndex)
        RAnalytics::LiveEvents::LiveEventRewardStepCollected(runtimeEventSystem->currentEventType, oldClaimedIndex);
}

void MilestoneController::Initialise() {
    // Without steps or a HUD the flag stays false, and OnEnable, OnDestroy and Show then skip the
    // work that needs a built track.
    if (isInjectCompleted || !configs || !localData.hud) return;
    // Has to come first, since the step count, the saved index and the reward's source are all
    // looked up through this pointer.
    localData.configs = &*configs;
    localData.hud->Initialise(localData);
    CreateElements();
    GetData();
    localData.hud->InitialiseCanvas();
    localData.OnClaimClicked.Add(this, &MilestoneController::OnClaimClicked);
    isInjectCompleted = true;
    // Paired with Leave in OnDestroy, which the same flag guards, so a track that was never built
    // does not leave a list it never joined.
    Enlist(*this);
    UpdateComponents();
}

void MilestoneController::OnEnable() {
    if (closeButton) closeButton->OnClick.Add(this, [this] { view->Hide(); });
    // The object can be enabled before its data arrives; Initialise then does the first update
    // itself.
    if (isInjectCompleted) Refresh();
}

void MilestoneController::OnDisable() {
    if (closeButton) closeButton->OnClick.RemoveAll(this);
}

void MilestoneController::OnDestroy() {
    localData.OnClaimClicked.RemoveAll(this);
    if (isInjectCompleted) Leave(*this);
}

void MilestoneController::Show() {
    if (!isInjectCompleted) return;
    if (view && !view->IsShown()) view->Show();
    // Needed here as well, because a view that is already open is not shown again.
    Refresh();
    // Everything claimed so far counts as reported, so the next claim starts at the step after it:
    // with two claimed, at 3.
    oldClaimedIndex = localData.ClaimedIndex() + 1;
}

// Callers check isInjectCompleted first. UpdateComponents bears a missing HUD, but the scrolling
// after it does not.
void MilestoneController::Refresh() {
    UpdateComponents();
    if (isEventMilestone) {
        localData.hud->StartScrollAnim();
    } else {
        localData.hud->Scroll();
    }
}

}  // namespace zarv
