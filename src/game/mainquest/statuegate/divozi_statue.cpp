/*
 * Flies a won key to the keeper's site with a camera on it. Launch finds the site, lifts the key,
 * picks its body and hands over to Spawn, which starts the flight. On landing the key hides, the
 * site refreshes, and the received event goes out.
 */
#include "game/mainquest/statuegate/divozi_statue.h"

#include "engine/tween/tween.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/quest_events.h"

namespace zarv {
namespace {

/// Above the camera that follows the creature.
constexpr int kFlightPriority = 20;
/// The length of a flight is measured to a point this far below the site.
constexpr float kMeasuringDepth = 20;
constexpr float kNearDistance = 50;
constexpr float kFarDistance = 150;
constexpr float kNearSeconds = 3;
constexpr float kFarSeconds = 7;
constexpr Vec3 kSpin{0, 0, 720};
constexpr float kSpinSeconds = 5;
constexpr float kArrivalHeight = 7.5f;
constexpr float kJumpPower = 4;
constexpr float kJumpSeconds = 0.75f;

}  // namespace

void DivoziStatue::Describe(Fields& fields) {
    fields("agent", agent)("vCam", vCam)("graphics", graphics);
    fields("minDuration", minDuration)("launchHeight", launchHeight);
}

void DivoziStatue::Launch(CurrencyType reward) {
    DivoziController* site = DivoziController::Instance();
    // With no site there is nowhere to fly, so the object removes itself.
    if (!site) return Destroy(GetObject());
    GetTransform().SetPosition(GetTransform().Position() + kUp * launchHeight);
    SetType(reward);
    Spawn(*site);
}

void DivoziStatue::SetType(CurrencyType type) {
    for (std::size_t index = 0; index < graphics.size(); ++index) {
        // The index check covers content with more bodies than there are keys; the surplus ones
        // stay hidden.
        graphics[index]->SetActive(index < kStatueKeys.size() && kStatueKeys[index] == type);
    }
}

void DivoziStatue::Spawn(DivoziController& destination) {
    divozi = destination;
    vCam->SetPriority(kFlightPriority);
    Run(Fly());
}

float DivoziStatue::FlightSeconds(Vec3 site) const {
    // The site's own height plays no part, as the point lies at height -20. An agent at height 20
    // and 30 units away sideways is 50 units from it (30 and 40 at right angles). That is not
    // below kNearDistance, so the mapped range applies, starting at 3 seconds; nearer keys take
    // minDuration.
    const float distance = glm::distance(agent->Position(), Vec3(site.x, -kMeasuringDepth, site.z));
    if (distance < kNearDistance) return minDuration;
    return Fmap(distance, kNearDistance, kFarDistance, kNearSeconds, kFarSeconds);
}

Task<> DivoziStatue::Fly() {
    const Vec3 site = divozi->GetTransform().Position();
    // Not awaited, so the two full turns run alongside the move.
    tween::Rotate(agent, kSpin, kSpinSeconds, RotateMode::Beyond360);
    co_await tween::Move(agent, {site.x, kArrivalHeight, site.z}, FlightSeconds(site)).Ease(Ease::InOutSine);
    // The agent alone made the long leg; this hop moves the whole object down to the site.
    co_await tween::Jump(GetTransform(), site, kJumpPower, 1, kJumpSeconds);
    Feedback::PlaySFX(SFXType::divozi_mainquest_key_collected);
    OnStatueArrived(GetObject());
    EventManager::Quest::OnDivoziReceivedStatue.Invoke(nullptr);
}

void DivoziStatue::OnStatueArrived(Object& statue) {
    statue.SetActive(false);
    divozi->StatueArrived();
    // Gives up the camera's claim on the view once the site has taken the key.
    vCam->SetPriority(0);
}

}  // namespace zarv
