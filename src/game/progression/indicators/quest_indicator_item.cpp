/*
 * Shows or hides the arrow of one item through the QuestIndicatorManager. Construct stores the
 * services, subscribes to the shared events and lets the kind add its own in Init. The shared
 * events lead to RefreshIndicator, which asks ChooseColor whether there is to be an arrow. The
 * helpers at the end are conditions for the kinds to combine in their ChooseColor.
 */
#include "game/progression/indicators/quest_indicator_item.h"

#include "game/app/bridges/progress_flags.h"
#include "game/app/events/base_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/events/tutorial_events.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {

void QuestIndicatorItem::Describe(Fields& fields) {
    IndicatorItem::Describe(fields);
    fields("config", config);
}

void QuestIndicatorItem::Construct(QuestIndicatorManager& indicators, ILevelSystem& levels, RDataMainQuest& mainQuests,
                                   RDataCthulhuStatue& statue) {
    manager = indicators;
    levelSystem = levels;
    mainQuestData = mainQuests;
    statueData = statue;
    RefreshOn(EventManager::Player::OnLevelIncreased, EventManager::Quest::OnQuestRemoved,
              EventManager::Tutorial::OnInBase, EventManager::Base::OnAreaChanged);
    // Comes last, so that a kind's Init can already use the services stored above.
    Init();
}

void QuestIndicatorItem::OnEnable() {
    if (manager && LevelSystem::IsAllLevelLoaded()) RefreshIndicator();
}

void QuestIndicatorItem::OnDisable() {
    if (manager) manager->HideIndicator(*this);
}

void QuestIndicatorItem::RefreshIndicator() {
    // The subscriptions outlast a disable, so an event can still arrive here while the item is
    // off.
    if (!manager || !IsActiveAndEnabled()) return;
    // ChooseColor runs before the state is read, because a kind may set its indicator state in
    // there.
    if (const std::optional<Color> color = ChooseColor()) {
        manager->ShowIndicator(*this, {GetIndicatorState(), *color, ChooseIcon()});
    } else {
        manager->HideIndicator(*this);
    }
}

Task<> QuestIndicatorItem::RefreshAfter(double seconds) {
    co_await Delay(seconds, Clock::Scaled);
    RefreshIndicator();
}

bool QuestIndicatorItem::IsCompleted(QuestNameLibrary mainQuest) const {
    // The enumerator's name is the key, so renaming one changes what is looked up.
    return mainQuestData->GetQuestCompleted(EnumName(mainQuest));
}

bool QuestIndicatorItem::IsWaitingForStatue() const {
    return CurrentArea() == 2 && !statueData->DidChutuluStatueRised();
}

bool QuestIndicatorItem::HasPlayerReached(int area, int level) const {
    return !*TutorialFlag::isTutorial && CurrentArea() == area && ExperienceManager::GetCurrentLevel() >= level;
}

}  // namespace zarv
