/*
 * Deals a fixed pool of arrows out to whatever the player can act on, and deals them afresh at
 * each check. The events in ForEachTrigger only raise isCheckDue; OnUpdate then runs Check, once
 * Init has finished. Check walks its sources in order of priority, and GetIndicator hands out the
 * next arrow of the pool for a target, counting in activeCount. Arrows past that count are
 * released at the end, so none keeps a target from the check before.
 */
#include "game/progression/indicators/quest_indicator_controller.h"

#include "engine/input/input.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/events/event_manager.h"

namespace zarv {

namespace {

/// Calls `visit` with each event after which other arrows may be due.
template <class Visit>
void ForEachTrigger(Visit visit) {
    using namespace EventManager;
    // Takes the events by reference, since a subscription must reach the event itself and not a
    // copy. OnEnable and OnDisable share this list, so an event added here is also unsubscribed.
    const auto each = [&](auto&... events) { (visit(events), ...); };
    each(Quest::OnQuestAdded, Quest::OnQuestRemoved, Quest::OnQuestUpdated, Quest::OnQuestNeedCollected);
    each(Player::OnLevelIncreased, Tutorial::OnInBase, Economy::OnCurrencyIncreased);
    each(Base::OnAreaChanged, Base::CheckMainQuestForCompletion, MainQuest::OnQuestCompleted);
    each(Base::OnRocketCompleted, Base::OnDivoziCompleted, Base::OnSeismographCompleted);
}

}  // namespace

void QuestIndicatorController::Describe(Fields& fields) {
    fields("indicators", indicators)("indicatorCollection", indicatorCollection);
}

void QuestIndicatorController::Construct(RDataMainQuest& mainQuests, QuestIndicatorExtensions& queries) {
    dataMainQuest = mainQuests;
    extensions = queries;
    Run(Init());
}

Task<> QuestIndicatorController::Init() {
    // The search for sites below goes through the scenes, so a site in a level not yet loaded
    // would be missed.
    co_await Until(LevelSystem::IsAllLevelLoaded);
    // The givers read their saved quests when they start.
    co_await NextFrame();
    for (const Ref<QuestIndicator>& indicator : indicators) indicator->Init(indicatorCollection);
    for (IMainQuestSite* site : FindAllInScenes<IMainQuestSite>(Search::IncludeInactive)) {
        // The companion's statue has a `RizidIndicatorItem` instead.
        if (site->MainQuestName() != QuestNameLibrary::MainQuest_Rizid) sites.emplace_back(site);
    }
    isReady = true;
}

void QuestIndicatorController::OnEnable() {
    ForEachTrigger([this](auto& event) { event.Add(this, &QuestIndicatorController::RequestCheck); });
}

void QuestIndicatorController::OnDisable() {
    ForEachTrigger([this](auto& event) { event.RemoveAll(this); });
}

void QuestIndicatorController::OnUpdate() {
    if (isReady && (isCheckDue || Input::KeyWentDown(Key::J))) Check();
}

void QuestIndicatorController::Check() {
    // Cleared before the arrows are dealt, so a request raised meanwhile stands until the next
    // update.
    isCheckDue = false;
    activeCount = 0;
    if (!*TutorialFlag::isTutorial) RefreshQuestIndicators();
    PointAtFinishedSites();
    // With five arrows and three targets, activeCount is 3 here, and arrows 3 and 4 are released.
    for (std::size_t unused = activeCount; unused < indicators.size(); ++unused) indicators[unused]->Release();
}

void QuestIndicatorController::RefreshQuestIndicators() {
    // The order decides who goes without when arrows run short: the current level comes before the
    // lower ones.
    for (const QuestIndicatorExtensions::Givers& givers :
         {extensions->GetAllQuests_NoStart_NoCondition(), extensions->GetAllQuests_NeedCollected(),
          extensions->GetAllQuests_NotStarted_NeedCollected_BelowCurrentLevel()}) {
        for (const QuestManBasic* giver : givers) {
            if (QuestIndicator* arrow = GetIndicator()) arrow->SetQuest(giver->Details(), giver->GetTransform());
        }
    }
    if (const IControlPanelSite* panel = extensions->GetCurrentControlPanel()) {
        if (QuestIndicator* arrow = GetIndicator()) arrow->SetQuestByTransform(panel->SiteTransform());
    }
    for (const std::shared_ptr<QuestDetails>& quest : extensions->GetAllQuests_Ongoing()) {
        if (QuestIndicator* arrow = GetIndicator()) arrow->SetQuest(quest);
    }
}

void QuestIndicatorController::PointAtFinishedSites() {
    for (const Ref<IMainQuestSite>& site : sites) {
        if (!site || !site->IsGoalReached() || dataMainQuest->GetQuestCompleted(EnumName(site->MainQuestName())))
            continue;
        // A story site gets details made on the spot with only the name filled in, and its own
        // place as the fallback target.
        const auto quest = std::make_shared<QuestDetails>();
        quest->name = site->MainQuestName();
        if (QuestIndicator* arrow = GetIndicator()) arrow->SetQuest(quest, site->SiteTransform());
    }
}

QuestIndicator* QuestIndicatorController::GetIndicator() {
    return activeCount < indicators.size() ? indicators[activeCount++].Get() : nullptr;
}

}  // namespace zarv
