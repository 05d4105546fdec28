/*
 * Runs the statue's site through three states: Inactivated, PreQuest and Idle, the only one in
 * which the site is open. Removed quests move the state on, and SetState saves it before
 * refreshing interaction, canvas and mark together. A walking stone reports to DroneArrived, which
 * refreshes the site again and, once the goal is reached, asks for a check of the main quest.
 * Completion comes through localData's event to OnCompleted, which records it in the repository.
 */
#include "game/mainquest/chutulu/main_quest_chutulu.h"

#include "engine/core/errors.h"
#include "game/app/events/base_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/framework/extensions/tween_extensions.h"
#include "game/mainquest/chutulu/chutulu_quest_manager.h"

namespace zarv {
namespace {

/// Above the camera that follows the creature.
constexpr int kWalkPriority = 20;

// The state can come from saved data, so it may hold a value that the enum does not declare.
void RequireState(CthulhuState state) {
    if (!IsDeclared(state)) throw OutOfRangeError("state");
}

}  // namespace

void ChutuluLocalData::Describe(Fields& fields) {
    DescribeParts(fields);
    fields("configs", configs)("graphic", graphic);
}

// The graphic keeps a pointer to this object, so the data must not move while the graphic is in
// use.
void ChutuluLocalData::Initialise() {
    hud->Initialise(*this);
    graphic->Initialise(*this);
}

void ChutuluGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("graphic", graphic)("detector", detector);
}

void ChutuluGraphic::UpdateForState() {
    RequireState(_localData->state);
    const bool isOpen = _localData->state == CthulhuState::Idle;
    if (!isOpen) {
        SetMark(MarkType::Null);
    } else {
        SetMark(_localData->DidCompleted() ? MarkType::YellowQuestion : MarkType::WhiteQuestion);
    }
    detector->SetActive(isOpen);
}

void MainQuestChutulu::Describe(Fields& fields) {
    fields("preQuest", preQuest)("localData", localData);
}

// The first statue stays the instance; a second one destroys its own object.
void MainQuestChutulu::OnCreate() {
    if (*instance && instance->Get() != this) {
        Destroy(GetObject());
    } else {
        *instance = this;
    }
}

void MainQuestChutulu::Construct(RDataMainQuest& dataMainQuest) {
    _dataMainQuest = dataMainQuest;
    // Must come before UpdateComponentsForState, because the graphic reads the state through the
    // pointer that is set here.
    localData.Initialise();
    localData.awake = IsCompletionSaved();
    localData.state = ChutuluQuestManager::GetChutuluData().state;
    UpdateComponentsForState();
    localData.OnChutuluCompleted.Add(this, &MainQuestChutulu::OnCompleted);
    EventManager::Quest::OnQuestRemoved.Add(this, &MainQuestChutulu::OnQuestRemoved);
}

void MainQuestChutulu::OnDestroy() {
    localData.OnChutuluCompleted.RemoveAll(this);
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
}

void MainQuestChutulu::UpdateComponentsForState() {
    RequireState(localData.state);
    if (localData.state == CthulhuState::Idle) {
        localData.interaction->Activate();
        // Recounted before the canvas and the mark are refreshed below, so that they work from the
        // new count.
        localData.Recount();
    } else {
        localData.interaction->Inactivate();
    }
    localData.hud->InitialiseCanvas();
    localData.graphic->UpdateForState();
}

void MainQuestChutulu::SetState(CthulhuState state) {
    localData.state = state;
    ChutuluQuestManager::SetChutuluData({.state = state});
    UpdateComponentsForState();
}

/// `MeltingField` announces the site; its own giver's quest opens it. An announcement never closes a site that is
/// open already, so the order in which the two are done does not matter.
void MainQuestChutulu::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (!quest) return;
    if (quest->name == QuestNameLibrary::MeltingField) {
        if (localData.state == CthulhuState::Inactivated) SetState(CthulhuState::PreQuest);
    } else if (quest->name == preQuest.Name()) {
        SetState(CthulhuState::Idle);
    }
}

void MainQuestChutulu::OnCompleted() {
    EventManager::Quest::OnChutuluCompleted.Invoke(true);
    // Written before awake is read back from the repository, and before the Base event tells its
    // listeners.
    _dataMainQuest->SetQuest(EnumName(kQuest), localData.DidCompleted());
    localData.awake = IsCompletionSaved();
    EventManager::Base::OnChutuluCompleted.Invoke();
}

void MainQuestChutulu::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, /*isSave=*/false);
    localData.hud->UpdateCanvas();
}

void MainQuestChutulu::Hide() {
    InteractableBase::Hide();
    localData.hud->HideAll();
}

void MainQuestChutulu::DroneArrived(const Action& /*onComplete*/) {
    Run(DoScalePunchFromZero(localData.graphic->graphic->GetTransform()));
    VFXManager::PlayEffectWithName("SmokeExplosion", GetTransform().Position(), GetTransform().Rotation());
    UpdateComponentsForState();
    if (localData.DidCompleted()) EventManager::Base::CheckMainQuestForCompletion.Invoke();
}

void ChutuluStone::Spawn(Action onComplete) {
    _onComplete = std::move(onComplete);
    _chutulu = MainQuestChutulu::Instance();
    // Without a statue there is nowhere to walk. The return comes before isWalking is set, so
    // OnUpdate does not go on to use the null statue.
    if (!_chutulu) return Destroy(GetObject());
    vCam->SetPriority(kWalkPriority);
    agent->SetEnabled(true);
    agent->SetDestination(_chutulu->GetTransform().Position());
    isWalking = true;
}

void ChutuluStone::OnUpdate() {
    // With a stopping distance of 1.5, the stone walks on at 2 and has arrived at 1.5.
    if (!isWalking || !IsAgentValid() || agent->RemainingDistance() > agent->StoppingDistance()) return;
    // Cleared first, so that one walk reports only one arrival.
    isWalking = false;
    GetObject().SetActive(false);
    // Dropping from 20 to 0 lets a camera of higher priority take the view back.
    vCam->SetPriority(0);
    _chutulu->DroneArrived(_onComplete);
}

}  // namespace zarv
