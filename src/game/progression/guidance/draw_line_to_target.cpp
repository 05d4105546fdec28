/*
 * Guides a new player with a line that tutorial events switch on and off. Eating fish leads it to
 * the base, and gained experience leads it to the first quest giver. The state is in target:
 * handlers set or clear it, and OnLateUpdate moves the ends of the line while it is set.
 */
#include "game/progression/guidance/draw_line_to_target.h"

#include "game/app/events/tutorial_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {

namespace {

constexpr int kMealsBeforeGoingHome = 4;

}  // namespace

void DrawLineToTarget::Describe(Fields& fields) {
    fields("lineRenderer", lineRenderer)("lineWidth", lineWidth)("lineSpeedMultiplier", lineSpeedMultiplier);
}

void DrawLineToTarget::Construct(ILevelSystem& levels, RDataTutorial& tutorial) {
    levelSystem = levels;
    dataTutorial = tutorial;
    lineRenderer->SetEnabled(false);
    Run(Init());
}

Task<> DrawLineToTarget::Init() {
    co_await Until(LevelSystem::IsAllLevelLoaded);
    // Returning here leaves every event unheard, so target stays null and the line stays off for
    // good.
    if (!RemoteManager::GetHomeLineIndicatorActive() || !dataTutorial->GetTutorialActive()) co_return;
    EventManager::Tutorial::OnInBase.Add(this, &DrawLineToTarget::OnInBase);
    EventManager::Tutorial::OnEatFish.Add(this, &DrawLineToTarget::OnEatFish);
    EventManager::Tutorial::OnFirstQuestAccepted.Add(this, &DrawLineToTarget::OnFirstQuestAccepted);
    EventManager::Tutorial::OnPlayerGainedSomeExperience.Add(this, &DrawLineToTarget::OnPlayerGainedSomeExperience);
}

void DrawLineToTarget::OnLateUpdate() {
    if (!target) return;
    lineRenderer->SetPosition(0, GetTransform().Position());
    lineRenderer->SetPosition(1, target->Position());
    // Taken from the clock rather than added up frame by frame: at a multiplier of 3 the texture
    // has moved 6 repeats after 2 seconds.
    lineRenderer->GetMaterial().textureOffset.x = static_cast<float>(Time::Now()) * lineSpeedMultiplier;
}

void DrawLineToTarget::OnEatFish() {
    // The first three fish only count. The fourth draws the line, and the listener then goes, so
    // later fish cannot bring it back.
    if (++eatCount < kMealsBeforeGoingHome) return;
    SetLine(Base());
    EventManager::Tutorial::OnEatFish.RemoveAll(this);
}

void DrawLineToTarget::OnInBase() {
    ArriveAt(Base(), EventManager::Tutorial::OnInBase);
}

void DrawLineToTarget::OnPlayerGainedSomeExperience() {
    const QuestState state = QuestManager::GetQuestDetails(EnumName(QuestNameLibrary::Abyss))->questDetailData->state;
    // Only a quest that is not yet taken: nothing would take the line away again from one that waits for its claim.
    if (state == QuestState::Null) SetLine(FirstQuestGiver());
}

void DrawLineToTarget::OnFirstQuestAccepted() {
    ArriveAt(FirstQuestGiver(), EventManager::Tutorial::OnFirstQuestAccepted);
}

// Replaces any earlier goal. The two positions are filled in by OnLateUpdate, which runs only
// while target is set.
void DrawLineToTarget::SetLine(Ref<Transform> end) {
    target = end;
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetWidth(lineWidth);
    lineRenderer->SetEnabled(true);
}

void DrawLineToTarget::ArriveAt(Ref<Transform> place, EventBase& arrival) {
    // An arrival that the line does not lead to changes nothing and keeps the listener. Entering
    // the base before the fourth fish therefore does not use up the later arrival.
    if (!target || target != place) return;
    target = nullptr;
    lineRenderer->SetEnabled(false);
    arrival.RemoveAll(this);
}

Ref<Transform> DrawLineToTarget::Base() const {
    return levelSystem->GetCurrentLevel()->level->baseManager->GetBaseTransform();
}

Ref<Transform> DrawLineToTarget::FirstQuestGiver() const {
    return levelSystem->GetCurrentLevel()->level->firstQuestManTransform;
}

}  // namespace zarv
