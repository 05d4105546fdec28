#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/navigation/navigation_agent.h"
#include "game/buildings/converter/converter.h"
#include "game/framework/r_behaviour.h"
#include "game/mainquest/quests/quest_reward_object.h"

namespace zarv {

/// A drone on its way to the seismograph with the camera after it, sent by a seismometer's giver or by a converter
/// that has opened. It is only show: what it stands for is the side quest's saved state.
class SeismographDrone : public RBehaviour, public IQuestRewardObject, public ISeismographDrone {
public:
    void Describe(Fields& fields) override;

    void Launch(CurrencyType reward) override;
    /// `onComplete` runs when the player has read the seismograph's news; it may be empty.
    void Spawn(Vec3 position, Action onComplete) override;
    /// The seconds that a flight from there takes.
    float FlightSeconds(Vec3 from) const;

    /// It has a navigation agent, on the mesh.
    bool IsAgentValid() const;
    bool IsReachedDestination() const;

private:
    Task<> Fly(Vec3 spawnPosition);
    void Arrived();

    /// The moving body, tweened; a navigation agent on it is only asked where it stands.
    Ref<Transform> agent;
    Ref<VirtualCamera> vCam;
    Action _onComplete;
    float _minDuration = 2;
    float _maxDuration = 7.5f;
};

}  // namespace zarv
