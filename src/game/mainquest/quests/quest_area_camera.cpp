/*
 * Shows a quest area through a virtual camera as a queued task. A hint makes the streaming load
 * the area, and once that is done the camera joins the queue. In its turn it aims at a target,
 * waits a moment, opens the hint view and holds until its camera object is inactive. Closing the
 * view switches that object off, which is what ends the wait.
 */
#include "game/mainquest/quests/quest_area_camera.h"

#include "engine/core/errors.h"
#include "game/app/events/hud_events.h"
#include "game/app/streaming/addressable_system.h"

namespace zarv {

namespace {

/// Above the player's cameras.
constexpr int kShotPriority = 20;
constexpr double kSecondsBeforeHintView = 1.5;

}  // namespace

void QuestAreaCamera::Describe(Fields& fields) {
    fields("questArea", questArea)("vCam", vCam)("spawnerSystem", spawnerSystem)("spawnerActivity", spawnerActivity);
}

void QuestAreaCamera::Construct(IQueueTaskService& service) {
    queueTaskService = service;
    SwitchOff();
    if (!questArea) throw ArgumentError("_questArea");
    questArea->OnHintCamera.Add(this, &QuestAreaCamera::OnHintCamera);
}

void QuestAreaCamera::OnHintCamera() {
    needsNeglect = true;
    AddressableSystem::Instance()->ForceLoadAndActivate(spawnerActivity->AddrLoader(), this,
                                                        WhileAlive(this, [this] { queueTaskService->AddTask(this); }));
}

Task<> QuestAreaCamera::RunQueued() {
    vCam->GetObject().SetActive(true);
    vCam->SetPriority(kShotPriority);
    Transform& target = ChooseTarget();
    vCam->SetFollow(target);
    vCam->SetLookAt(target);
    vCam->Snap();
    co_await Delay(kSecondsBeforeHintView, Clock::Scaled);

    EventManager::HUD::OnQuestHintViewOpened.Invoke();
    EventManager::HUD::OnQuestHintViewClosed.Add(this, &QuestAreaCamera::SwitchOff);
    co_await Until([this] { return !vCam->GetObject().ActiveSelf(); });
    EventManager::HUD::OnQuestHintViewClosed.Remove(this, &QuestAreaCamera::SwitchOff);

    vCam->SetPriority(0);
    // Clearing the flag while reading it gives the forced loader back once for a hint; the next
    // hint sets it again.
    if (std::exchange(needsNeglect, false)) {
        AddressableSystem::Instance()->NeglectForcedLoader(spawnerActivity->AddrLoader(), this);
    }
}

Transform& QuestAreaCamera::ChooseTarget() const {
    const IEnemy* member = spawnerSystem->enemyContainer.GetRandomEnemy();
    // An area without members is shown at the spawner's own place, so the camera has something to
    // follow.
    return member ? member->GetTransform() : spawnerSystem->GetTransform();
}

}  // namespace zarv
