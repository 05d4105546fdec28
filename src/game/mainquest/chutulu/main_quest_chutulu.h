#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/static.h"
#include "engine/navigation/navigation_agent.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/mainquest/firezone/side_quest_site.h"
#include "game/mainquest/quests/quest_reward_object.h"
#include "game/mainquest/site_roles.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/vocabulary/main_quest_sites.h"

namespace zarv {

/// The six stones that the statue's side quests pay, one each.
inline constexpr std::array kChutuluStones{CurrencyType::mq_ch_stone_purple, CurrencyType::mq_ch_stone_blue,
                                           CurrencyType::mq_ch_stone_green,  CurrencyType::mq_ch_stone_yellow,
                                           CurrencyType::mq_ch_stone_orange, CurrencyType::mq_ch_stone_red};

struct ChutuluConfigs : SideQuestConfigs {};

class ChutuluGraphic;

class ChutuluLocalData : public SideQuestLocalData {
public:
    void Describe(Fields& fields);
    void Initialise();

    const SideQuestConfigs& Configs() const override { return *configs; }
    void RaiseCompleted() override { OnChutuluCompleted.Invoke(); }
    bool IsAnswered() const override { return awake; }

    Asset<ChutuluConfigs> configs;
    /// The main quest's completion is saved: he has been woken.
    bool awake = false;
    CthulhuState state = CthulhuState::Inactivated;
    Ref<ChutuluGraphic> graphic;
    Event<> OnChutuluCompleted;
};

/// The statue's mark and reach.
class ChutuluGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;
    void Initialise(const ChutuluLocalData& data) { _localData = &data; }
    /// Throws `OutOfRangeError` for a state that is none of the three.
    void UpdateForState();

    /// The body that pops when a stone comes.
    Ref<Object> graphic;

private:
    /// The ring that shows the reach; hidden while the site is closed.
    Ref<Object> detector;
    const ChutuluLocalData* _localData = nullptr;
};

class ChutuluCanvasWorld : public SideQuestCanvasWorld {};
class ChutuluCanvasSpace : public SideQuestCanvasSpace {};
class ChutuluCanvasSpaceInfo : public SideQuestCanvasSpaceInfo {};
class ChutuluHUD : public SideQuestHUD {};
class ChutuluCamera : public BaseCamera {};
class ChutuluInteraction : public BaseInteraction {};

/// The risen Chutulu statue. It opens when its giver's quest is done and counts the six stone quests; once all are
/// in, the panel's button completes its main quest.
class MainQuestChutulu : public InteractableBase, public IMainQuestSite {
public:
    static constexpr QuestNameLibrary kQuest = QuestNameLibrary::MainQuest_Chutulu;

    /// Null while the scenes have none.
    static MainQuestChutulu* Instance() { return instance->Get(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Construct(RDataMainQuest& dataMainQuest);
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    /// A stone has walked up to the statue.
    void DroneArrived(const Action& onComplete);
    const ChutuluLocalData& GetLocalData() const { return localData; }
    bool IsCompletionSaved() const { return _dataMainQuest->GetQuestCompleted(EnumName(kQuest)); }

    QuestNameLibrary MainQuestName() const override { return kQuest; }
    bool IsGoalReached() const override { return localData.DidCompleted(); }
    Transform& SiteTransform() const override { return GetTransform(); }

private:
    void UpdateComponentsForState();
    void SetState(CthulhuState state);
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);
    void OnCompleted();

    static inline Static<Ref<MainQuestChutulu>> instance;

    PreQuestSettings preQuest;
    ChutuluLocalData localData;
    Ref<RDataMainQuest> _dataMainQuest;
};

/// A stone that walks from its giver to the statue, with the camera after it. It is only show: the giver has paid it.
class ChutuluStone : public RBehaviour, public IQuestRewardObject {
public:
    void Describe(Fields& fields) override { fields("agent", agent)("vCam", vCam); }
    void OnUpdate() override;

    void Launch(CurrencyType /*reward*/) override { Spawn({}); }
    void Spawn(Action onComplete);

private:
    bool IsAgentValid() const { return agent && agent->IsActiveAndEnabled() && agent->IsOnMesh(); }

    Ref<NavigationAgent> agent;
    Ref<VirtualCamera> vCam;
    Ref<MainQuestChutulu> _chutulu;
    /// Kept for the caller; the statue runs nothing on a stone's arrival.
    Action _onComplete;
    bool isWalking = false;
};

}  // namespace zarv
