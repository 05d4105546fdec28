#include "game/mainquest/firezone/seismograph_drone.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/mainquest/firezone/main_quest_seismograph.h"

namespace zarv {
namespace {

/// Above the camera that follows the creature.
constexpr int kFlightPriority = 20;
/// A flight is timed to a point this far down under the site, whatever the heights of either end.
constexpr float kMeasuringHeight = -20;
constexpr float kUnitsPerSecond = 10;
/// It comes in over the site at this height above where it set off.
constexpr float kArrivalHeight = 2.5f;

}  // namespace

void SeismographDrone::Describe(Fields& fields) {
    fields("agent", agent)("vCam", vCam)("minDuration", _minDuration)("maxDuration", _maxDuration);
}

void SeismographDrone::Launch(CurrencyType /*reward*/) {
    Spawn(GetTransform().Position(), {});
}

void SeismographDrone::Spawn(Vec3 position, Action onComplete) {
    _onComplete = std::move(onComplete);
    if (!MainQuestSeismograph::Instance()) return Destroy(GetObject());
    vCam->SetPriority(kFlightPriority);
    Run(Fly(position));
}

float SeismographDrone::FlightSeconds(Vec3 from) const {
    const Vec3 site = MainQuestSeismograph::Instance()->GetTransform().Position();
    const float distance = glm::distance(from, Vec3(site.x, kMeasuringHeight, site.z));
    return std::clamp(distance / kUnitsPerSecond, _minDuration, _maxDuration);
}

bool SeismographDrone::IsAgentValid() const {
    NavigationAgent* navigation = agent ? agent->Find<NavigationAgent>() : nullptr;
    return navigation && navigation->IsOnMesh();
}

bool SeismographDrone::IsReachedDestination() const {
    if (!IsAgentValid()) return false;
    NavigationAgent& navigation = *agent->Find<NavigationAgent>();
    return navigation.RemainingDistance() <= navigation.StoppingDistance();
}

Task<> SeismographDrone::Fly(Vec3 spawnPosition) {
    Transform& body = *agent;
    const Vec3 site = MainQuestSeismograph::Instance()->GetTransform().Position();
    const float seconds = FlightSeconds(body.Position());
    co_await tween::Move(body, {site.x, spawnPosition.y + kArrivalHeight, site.z}, seconds).Ease(Ease::InOutSine);
    Arrived();
}

void SeismographDrone::Arrived() {
    GetObject().SetActive(false);
    vCam->SetPriority(0);
    if (MainQuestSeismograph* site = MainQuestSeismograph::Instance()) site->DroneArrived(std::move(_onComplete));
}

}  // namespace zarv
