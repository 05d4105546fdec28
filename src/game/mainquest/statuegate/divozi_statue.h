#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/mainquest/quests/quest_reward_object.h"
#include "game/mainquest/statuegate/divozi_controller.h"

namespace zarv {

/// A key on its way from a quest giver to the keeper, with the camera after it. It is only show: the giver has
/// credited the key, so nothing is lost when the game is quit in mid-flight.
class DivoziStatue : public RBehaviour, public IQuestRewardObject {
public:
    void Describe(Fields& fields) override;

    void Launch(CurrencyType reward) override;
    /// Anything but a key shows no body.
    void SetType(CurrencyType type);
    void Spawn(DivoziController& destination);
    void OnStatueArrived(Object& statue);

private:
    float FlightSeconds(Vec3 site) const;
    Task<> Fly();

    /// The body that spins and flies.
    Ref<Transform> agent;
    Ref<VirtualCamera> vCam;
    /// In the order of `kStatueKeys`.
    std::vector<Ref<Object>> graphics;
    float minDuration = 3;
    /// It sets off from this far above its giver, so as to clear the reefs.
    float launchHeight = 0;
    Ref<DivoziController> divozi;
};

}  // namespace zarv
