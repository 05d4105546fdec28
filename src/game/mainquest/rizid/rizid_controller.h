#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/mainquest/quests/quest_reward_object.h"
#include "game/mainquest/rizid/rizid_local_data.h"
#include "game/mainquest/statuegate/key_site_controller.h"

namespace zarv {

/// Rizid, chained as a statue until seven key statues have come; freeing him gives the player his companion.
class RizidController : public KeySiteController<RizidSite, RizidController, QuestNameLibrary::MainQuest_Rizid> {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataMainQuest& dataMainQuest);
    void OnDestroy() override;

    void Show() override;

    /// A key statue has jumped onto its slot.
    void StatueArrived();

private:
    void OnRizidCompleted();
};

/// A key statue on its way from a quest giver to Rizid, spinning, with the camera after it. It is only show: the
/// giver has credited the key.
class RizidStatue : public RBehaviour, public IQuestRewardObject {
public:
    void Describe(Fields& fields) override;

    void Launch(CurrencyType reward) override;
    /// Anything but one of the seven keys shows no look, and still flies.
    void SetType(CurrencyType type);
    void Spawn(RizidController& rizid);
    float FlightSeconds(Vec3 from) const;

private:
    Task<> Fly();

    /// The body that spins and flies.
    Ref<Transform> agent;
    Ref<VirtualCamera> vCam;
    /// In the order of `kRizidKeys`.
    std::vector<Ref<Object>> graphics;
    float _minDuration = 2;
    float _maxDuration = 7.5f;
    Ref<RizidController> _rizid;
};

/// Shows the companion's summon button once Rizid is free.
class RizidSummonButtonHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("rizidSummonButton", _rizidSummonButton); }
    void Construct(RDataMainQuest& dataMainQuest);
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckState();

    Ref<Object> _rizidSummonButton;
    Ref<RDataMainQuest> _dataMainQuest;
};

}  // namespace zarv
