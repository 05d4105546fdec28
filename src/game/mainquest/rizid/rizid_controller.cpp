/*
 * Flies key statues to Rizid and carries out what follows his release. Launch picks the statue's
 * look and starts Fly, which ends by telling the controller that the statue has arrived; the
 * controller then refreshes the site and raises OnRizidReceivedStatue. The release comes
 * separately as OnRizidCompleted, heard by both the controller and the summon button handler. The
 * quest must be saved as completed before that event, because the handler reads the saved flag.
 */
#include "game/mainquest/rizid/rizid_controller.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/base_events.h"
#include "game/app/events/main_quest_events.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/rizid/rizid_graphic.h"
#include "game/mainquest/rizid/rizid_hud.h"

namespace zarv {
namespace {

/// Above the camera that follows the creature.
constexpr int kFlightPriority = 20;
/// A flight goes to this depth under Rizid, and is timed to that point.
constexpr float kFlightHeight = -20;
constexpr float kUnitsPerSecond = 10;
constexpr Vec3 kSpin{0, 0, 720};
constexpr float kSpinSeconds = 5;
constexpr float kJumpPower = 4;
constexpr float kJumpSeconds = 0.75f;

}  // namespace

void RizidController::Describe(Fields& fields) {
    fields("particleT", particleT)("localData", localData);
}

void RizidController::Construct(RDataMainQuest& dataMainQuest) {
    _dataMainQuest = dataMainQuest;
    InitialiseComponents();
    // Added here and removed in OnDestroy, so the controller hears of the completion even while it
    // is disabled.
    EventManager::Base::OnRizidCompleted.Add(this, &RizidController::OnRizidCompleted);
}

void RizidController::OnDestroy() {
    EventManager::Base::OnRizidCompleted.RemoveAll(this);
}

void RizidController::Show() {
    KeySiteController::Show();
    Feedback::PlaySFX(SFXType::rizid_chained_idle);
}

void RizidController::StatueArrived() {
    // The components are initialised again before the arrival plays and before listeners hear of
    // it, so both come after the refresh.
    InitialiseComponents();
    PlayArrival();
    EventManager::Quest::OnRizidReceivedStatue.Invoke(nullptr);
}

void RizidController::OnRizidCompleted() {
    EventManager::MainQuest::OnQuestCompleted.Invoke(EnumName(kQuest));
    Close();
}

void RizidStatue::Describe(Fields& fields) {
    fields("agent", agent)("vCam", vCam)("graphics", graphics);
    fields("minDuration", _minDuration)("maxDuration", _maxDuration);
}

void RizidStatue::Launch(CurrencyType reward) {
    RizidController* rizid = RizidController::Instance();
    // With no Rizid to fly to, the statue removes itself. No reward is lost, since the giver has
    // already credited it.
    if (!rizid) return Destroy(GetObject());
    SetType(reward);
    Spawn(*rizid);
}

void RizidStatue::SetType(CurrencyType type) {
    const auto found = std::ranges::find(kRizidKeys, type);
    // The position in the key list doubles as the index of the look: orange gives 2 and shows only
    // the third graphic. An unknown type gives 7, one past the last key.
    const auto shown = static_cast<std::size_t>(found - kRizidKeys.begin());
    for (std::size_t index = 0; index < graphics.size(); ++index) graphics[index]->SetActive(index == shown);
}

void RizidStatue::Spawn(RizidController& rizid) {
    _rizid = rizid;
    vCam->SetPriority(kFlightPriority);
    Run(Fly());
}

float RizidStatue::FlightSeconds(Vec3 from) const {
    const Vec3 site = _rizid->GetTransform().Position();
    const float distance = glm::distance(from, Vec3(site.x, kFlightHeight, site.z));
    // At 10 units a second, 50 units take 5 seconds. With the default limits, 10 units are
    // stretched from 1 second to 2, and 100 units are cut from 10 seconds to 7.5.
    return std::clamp(distance / kUnitsPerSecond, _minDuration, _maxDuration);
}

Task<> RizidStatue::Fly() {
    const Vec3 site = _rizid->GetTransform().Position();
    // Not awaited, so the spin runs alongside the flight: 720 degrees in 5 seconds, or 144 degrees
    // a second.
    tween::Rotate(agent, kSpin, kSpinSeconds, RotateMode::Beyond360);
    co_await tween::Move(agent, {site.x, kFlightHeight, site.z}, FlightSeconds(agent->Position()))
        .Ease(Ease::InOutSine);
    co_await tween::Jump(GetTransform(), site, kJumpPower, 1, kJumpSeconds);
    Feedback::PlaySFX(SFXType::rizid_quest_key_collected);
    GetObject().SetActive(false);
    _rizid->StatueArrived();
    // The camera is given up last, after the arrival has been reported.
    vCam->SetPriority(0);
}

void RizidSummonButtonHandler::Construct(RDataMainQuest& dataMainQuest) {
    _dataMainQuest = dataMainQuest;
    CheckState();
}

void RizidSummonButtonHandler::OnEnable() {
    EventManager::Base::OnRizidCompleted.Add(this, &RizidSummonButtonHandler::CheckState);
}

void RizidSummonButtonHandler::OnDisable() {
    EventManager::Base::OnRizidCompleted.RemoveAll(this);
}

void RizidSummonButtonHandler::CheckState() {
    // The button can be enabled, and hear the event, before Construct has supplied the data.
    // Construct calls this again once it has.
    if (!_dataMainQuest) return;
    _rizidSummonButton->SetActive(_dataMainQuest->GetQuestCompleted(EnumName(RizidController::kQuest)));
}

}  // namespace zarv
