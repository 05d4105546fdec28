/*
 * Runs a giver's quest around the value localData.State. A change of it drives the giver's mark,
 * its area, the list of running quests, the saved record and, on completion, the payer. Gathered
 * items and level-ups move the state on through events. OnStart creates the payer and subscribes
 * before it sets the loaded state, so that a restored quest reaches the same handler as one that
 * changes during play.
 */
#include "game/mainquest/quests/quest_man_basic.h"

#include "game/app/events/hud_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/quests/quest_extra_reward.h"
#include "game/mainquest/quests/quest_man_hud.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

namespace {

/// Counted from 0.
constexpr int kKingOfTheSeasLevel = 6;

}  // namespace

void QuestManBasic::Describe(Fields& fields) {
    QuestManBase::Describe(fields);
    rewardObjects.Describe(fields);
}

void QuestManBasic::OnStart() {
    QuestExtraReward* extraReward = Find<QuestExtraReward>();
    // Set before the base start, which hands the local data to the HUD and draws the canvases.
    localData.questManBasic = this;
    QuestManBase::OnStart();
    payer.emplace(GetTransform(), Details(), rewardObjects, extraReward, collectionUpdater);
    localData.interaction->Activate();
    localData.graphic->SetMark(MarkType::Null);
    Subscribe();

    // Runs after the record is loaded, since a completed quest is treated differently, and before
    // the state is set below, so that the value carries the state worked out from the new need.
    SetQuestSettingsFromRemote(Details()->name, extraReward);
    // Must be checked before the state is set: setting Completed can run OnComplete, which raises
    // this flag and presents the reward, and a later check would then catch up on the same reward
    // as well.
    if (Details()->fullComplete) Run(CatchUpOnRewards());
    localData.State.SetValue(Details()->state);
    MarkIfOnOffer();
    if (HasActive() || HasCondition()) PointIndicator();
    if (localData.area && QuestArea::PlacesObjects(Details()->name)) Run(localData.area->StartImmediately(Details()));
    // Drawn a second time because the override may have changed the need and the reward since the
    // base start.
    localData.hud->InitialiseCanvas();
}

void QuestManBasic::Subscribe() {
    localData.OnExitButtonClick.Add(this, &QuestManBasic::ShowHintOnFirstClose);
    localData.State.OnValueChange.Add(this, &QuestManBasic::OnStateValueChanged);
    Details()->OnNeededCurrencyCollected.Add(this, &QuestManBasic::OnNeededCurrencyCollected);
    EventManager::Player::OnLevelIncreased.Add(this, &QuestManBasic::OnLevelIncreased);
    EventManager::HUD::OnHideLevelUpHud.Add(this, &QuestManBasic::OnHideLevelUpHud);
    // A quest leaving the list may be the one that this giver's condition waits for.
    EventManager::Quest::OnQuestRemoved.Add(this, &QuestManBasic::MarkIfOnOffer);
}

Task<> QuestManBasic::CatchUpOnRewards() {
    payer->RestoreKey();
    // Experience may raise the level, which the world must be ready to celebrate.
    co_await WaitForSystemReadyAndPlayerInPosition();
    payer->SettleDebt();
}

void QuestManBasic::Hide() {
    QuestManBase::Hide();
    ShowHintOnFirstClose();
}

void QuestManBasic::OnHidePanel() {
    // With an area the hint camera follows the closing instead, so the action is left out.
    if (!localData.area) onPanelHide.Invoke();
}

void QuestManBasic::OnStateValueChanged() {
    const QuestState state = localData.State.Value();
    PointIndicator();
    if (state == QuestState::Completed) {
        localData.interaction->Inactivate();
        GetObject().SetActive(false);
        OnComplete();
    } else {
        localData.interaction->Activate();
    }
    if (state == QuestState::Ongoing || state == QuestState::NeedCollected) {
        localData.graphic->SetMark(MarkType::YellowQuestion);
        // Once the need is collected the area has nothing more to supply, so only Ongoing wakes
        // it.
        if (state == QuestState::Ongoing && localData.area) localData.area->Activate(Details());
        QuestManager::AddQuest(Details());
    }
    Details()->state = state;
    // Saving comes last, so the record includes the fullComplete flag that OnComplete has just
    // set.
    SaveQuest();
}

void QuestManBasic::OnNeededCurrencyCollected() {
    if (localData.area) localData.area->Inactivate();
    PointIndicator();
    if (!IsNeedGathered()) return;
    localData.hud->screen->HintButtonClose();
    // The state changes before the event, so its listeners find the quest already marked as
    // collected.
    localData.State.SetValue(QuestState::NeedCollected);
    EventManager::Quest::OnQuestNeedCollected.Invoke(Details());
}

void QuestManBasic::OnLevelIncreased() {
    if (Details()->name != QuestNameLibrary::KingOfTheSeas || HasActive()) return;
    // The level must match exactly; 6 counted from 0 is the seventh level.
    if (ExperienceManager::GetCurrentLevel() != kKingOfTheSeasLevel) return;
    // The hint waits for the level-up HUD to hide, where OnHideLevelUpHud uses up this flag.
    questHintTriggerCheck = true;
    localData.State.SetValue(QuestState::Ongoing);
}

void QuestManBasic::OnHideLevelUpHud() {
    if (std::exchange(questHintTriggerCheck, false) && localData.area) localData.area->HintCamera();
}

void QuestManBasic::OnComplete() {
    // The first completion finds false and presents the reward. A quest restored with the flag set
    // stops here, and CatchUpOnRewards deals with what is still owed.
    if (std::exchange(Details()->fullComplete, true)) return;
    payer->Present();
}

void QuestManBasic::MarkIfOnOffer() {
    if (!HasActive() && HasCondition()) localData.graphic->SetMark(MarkType::YellowExclamation);
}

void QuestManBasic::PointIndicator() {
    // The giver is the target until the deposit is complete; then there is none.
    Details()->objectTransform = localData.didComplete ? nullptr : GetBase();
}

void QuestManBasic::ShowHintOnFirstClose() {
    // Both the exit button and Hide lead here, and the flag lets only one of them through. Closing
    // the panel on an untaken quest does not use up the hint.
    if (Details()->didShowFirstTimeHint || !HasActive()) return;
    OnHidePanel();
    Details()->didShowFirstTimeHint = true;
    if (!localData.area) return;
    localData.area->HintCamera();
    SaveQuest();
}

}  // namespace zarv
