/*
 * Restores Rizid's saved record, runs two state machines over it and writes it back. Construct
 * wires the shared record, loads into it, starts the machines and then sets isInjected; until then
 * updates and saves do nothing. The countdowns are saved together with the exit time, from which
 * Load works out how much of a rest has passed while the game was closed.
 */
#include "game/companions/companion/rizid_companion.h"

#include "engine/core/date_time.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/base_events.h"
#include "game/companions/companion/companion_manager.h"
#include "game/companions/companion/rizid_skills.h"
#include "game/player/controller/player_controller.h"

namespace zarv::CompanionSystem {

namespace {

/// Written and read back in the saved form, so that both ends of the span are whole seconds.
std::optional<DateTime> InWholeSeconds(const DateTime& date) {
    return DateTime::TryParseExact(date.ToString(RizidDataHandler::kExitTimePattern),
                                   RizidDataHandler::kExitTimePattern);
}

}  // namespace

void RizidDataHandler::UpdateCooldownOnLogin(double& cooldown, const std::string& exitTime) {
    const std::optional<DateTime> saved = DateTime::TryParse(exitTime);
    if (!saved) return;
    const std::optional<DateTime> exit = InWholeSeconds(*saved);
    const std::optional<DateTime> now = InWholeSeconds(DateTime::Now());
    if (!exit || !now) return;
    const double elapsed = (*now - *exit).TotalSeconds();
    // With 100 seconds left and an exit at 10:00:00, a login at 10:00:30 leaves 70 and one at
    // 10:05:00 leaves 0.
    cooldown = std::max(0.0, cooldown - elapsed);
}

void RizidDataHandler::Load() {
    const std::optional<RizidData> saved = CompanionManager::GetData(Companions::Rizid);
    RizidData data;
    // Used only when nothing is saved: an exit time of now keeps the elapsed time near zero, so a
    // default record loses no cooldown to it.
    data.lastExitTime = DateTime::Now().ToString(kExitTimePattern);
    if (saved) data = *saved;
    LocalData.wasDataInAction = data.state == RizidStates::Action;
    switch (data.state) {
        case RizidStates::Action:
            // An action resumes with the time it had left; the game's closed time does not count against it.
            LocalData.actionDuration = data.actionDuration;
            if (const Ref<Transform> body = LocalData.agent.Body()) body->SetPosition(data.lastPosition);
            LocalData.cooldownDuration = LocalData.stats.CooldownDuration();
            break;
        case RizidStates::Available:
            LocalData.cooldownDuration = LocalData.stats.CooldownDuration();
            LocalData.actionDuration = LocalData.stats.ActionDuration();
            break;
        case RizidStates::Cooldown: {
            double cooldown = data.cooldownDuration;
            UpdateCooldownOnLogin(cooldown, data.lastExitTime);
            LocalData.cooldownDuration = cooldown;
            LocalData.actionDuration = LocalData.stats.ActionDuration();
            break;
        }
    }
    // The durations are set before the states, so whoever hears a state change finds its countdown
    // ready.
    LocalData.State.SetValue(data.state);
    LocalData.ActionState.SetValue(data.actionState);
}

void RizidDataHandler::Save() {
    RizidData data;
    data.state = LocalData.State.Value();
    data.actionState = LocalData.ActionState.Value();
    data.cooldownDuration = LocalData.cooldownDuration;
    data.actionDuration = LocalData.actionDuration;
    if (const Ref<Transform> body = LocalData.agent.Body()) data.lastPosition = body->Position();
    data.lastExitTime = DateTime::Now().ToString(kExitTimePattern);
    CompanionManager::SetData(Companions::Rizid, data);
}

void RizidCompanion::Construct(RDataRizid& rizidData, RDataMainQuest& mainQuestData) {
    _rizidData = &rizidData;
    _mainQuestData = &mainQuestData;
    localData.SetLocalDataToSkillsAndInitialiseCooldown();
    localData.SetLocalDataToComponents();
    localData.basePoint = *RizidBasePoint::Point;
    localData.followTargetPoint = PlayerController::GetPlayerTransform();
    _dataHandler = std::make_unique<RizidDataHandler>(localData);
    _stateHandler = std::make_unique<RizidStateHandler>(localData);
    _actionStateHandler = std::make_unique<RizidActionStateHandler>(localData);
    // Load comes before both Initialise calls, so the machines start from the restored states.
    // stats.isInjected is still false here, so durations that Load takes from the stats are the
    // fallbacks, 100 for the cooldown and 15 for the action.
    _dataHandler->Load();
    _stateHandler->Initialise();
    _actionStateHandler->Initialise();
    localData.agent.Enable();
    localData.stats.isInjected = true;
    // Lets OnUpdate and SaveData work and releases the state routines held in WaitUntilInjected,
    // so it is set only once the record is loaded and both machines are initialised.
    localData.isInjected = true;
    RizidEvents::OnSummoned.Add(this, &RizidCompanion::OnRizidSummoned);
    EventManager::Base::OnRizidCompleted.Add(this, &RizidCompanion::OnRizidCompleted);
    RizidEvents::OnSkillsInitialize.Invoke(localData.config.skills);
    // Before the quest is completed Rizid is wired and updated all the same; only its graphic
    // stays hidden, until OnRizidCompleted shows it.
    if (!_mainQuestData->GetQuestCompleted(std::string(kQuest))) localData.graphic.Disable();
}

void RizidCompanion::OnUpdate() {
    if (!localData.isInjected) return;
    _stateHandler->OnLogic();
    _actionStateHandler->OnLogic();
}

void RizidCompanion::OnRizidSummoned() {
    Feedback::PlaySFX(SFXType::rizid_summoned);
    Feedback::PlaySFX(SFXType::rizid_summoned_smoke);
    localData.State.SetValue(RizidStates::Action);
    if (_rizidData) _rizidData->IncreaseRizidUseCount();
}

void RizidCompanion::SaveData() {
    // Until wiring is done the record may still hold defaults, and saving those would overwrite
    // the player's stored one.
    if (localData.isInjected && _dataHandler) _dataHandler->Save();
}

// The handlers are null if Construct never ran, hence the checks. The save comes last, so it
// writes the record as the handlers leave it.
void RizidCompanion::OnDestroy() {
    RizidEvents::OnSummoned.RemoveAll(this);
    EventManager::Base::OnRizidCompleted.RemoveAll(this);
    if (_stateHandler) _stateHandler->Dispose();
    if (_actionStateHandler) _actionStateHandler->Dispose();
    SaveData();
}

}  // namespace zarv::CompanionSystem
