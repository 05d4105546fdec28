#pragma once

#include "engine/core/static.h"
#include "engine/render/mesh_renderer.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/mainquest/firezone/side_quest_site.h"
#include "game/mainquest/site_roles.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/vocabulary/main_quest_sites.h"

namespace zarv {

struct SeismographCompletionInfo {
    std::string info;

    void Describe(Fields& fields) { fields("info", info); }
};

struct SeismographConfigs : SideQuestConfigs {
    /// The sea it stands in; its arrow shows only there.
    int areaLevel = 2;
    /// One for each drone's arrival, in order; the last stays for any beyond.
    std::vector<SeismographCompletionInfo> infosList;

    void Describe(Fields& fields);
};

class SeismographGraphic;

class SeismographLocalData : public SideQuestLocalData {
public:
    void Describe(Fields& fields);
    void Initialise();

    const SideQuestConfigs& Configs() const override { return *configs; }
    void RaiseCompleted() override { OnSeismographCompleted.Invoke(); }
    std::optional<std::string> CurrentInfo() const override;

    Asset<SeismographConfigs> configs;
    SeismographState state = SeismographState::Inactivated;
    Ref<SeismographGraphic> graphic;
    Event<> OnSeismographCompleted;
};

/// A rope's body and the pieces that take its colour, found under it at the start.
struct RopeConnectionSettings {
    Ref<Object> parent;
    std::vector<Ref<MeshRenderer>> renderers;

    void Describe(Fields& fields) { fields("parent", parent); }
    void SetMaterial(const Material& material) const;
};

/// The seismograph's body, and its ropes: grey to the side quests that are done, green to the next one, and one to
/// the portal that turns green when the main quest is done.
class SeismographGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;

    void Initialise(const SeismographLocalData& data);
    void UpdateRopeForState();
    void SetPortalRope(bool value);
    /// Closed ropes and a grey one to the portal.
    void RopesForPreQuest();

    Ref<Object> graphic;

private:
    void HideQuestRopes();
    void IdleRopes();

    /// The ring that shows the reach; hidden while the site is closed.
    Ref<Object> detector;
    Material grayMaterial;
    Material greenMaterial;
    RopeConnectionSettings portalRope;
    std::vector<RopeConnectionSettings> questsRopes;
    const SeismographLocalData* _localData = nullptr;
};

class SeismographCanvasWorld : public SideQuestCanvasWorld {};
class SeismographCanvasSpace : public SideQuestCanvasSpace {};
class SeismographCanvasSpaceInfo : public SideQuestCanvasSpaceInfo {};
class SeismographHUD : public SideQuestHUD {};
class SeismographCamera : public BaseCamera {};
class SeismographInteraction : public BaseInteraction {};

/// The fire zone's main quest. It opens when its giver's quest is done; each side quest then sends a drone, and when
/// all have come the panel's button completes the quest and opens the portal. The state is saved; the count is read
/// from the side quests' records at each start.
class MainQuestSeismograph : public InteractableBase, public ISeismographSite {
public:
    static constexpr QuestNameLibrary kQuest = QuestNameLibrary::MainQuest_Seismograph;

    /// Null while the scenes have none.
    static MainQuestSeismograph* Instance() { return instance->Get(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Construct(RDataMainQuest& dataMainQuest);
    void OnDestroy() override;

    void Show() override;
    /// Leaves an arrival's panel up: only its button gives the view back.
    void Hide() override;

    /// A drone has come. `onComplete` runs when the player has read its news.
    void DroneArrived(Action onComplete);
    const SeismographLocalData& GetLocalData() const { return localData; }
    const PreQuestSettings& PreQuest() const { return preQuest; }

    QuestNameLibrary MainQuestName() const override { return kQuest; }
    bool IsGoalReached() const override { return localData.DidCompleted(); }
    Transform& SiteTransform() const override { return GetTransform(); }
    int AreaLevel() const override { return localData.configs->areaLevel; }
    int CurrentQuestIndex() const override { return localData.currentQuestIndex; }
    QuestState PreQuestState() const override;

private:
    void CorrectState();
    void UpdateComponentsForState();
    void SetState(SeismographState state);
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);
    void OnCompleted();

    static inline Static<Ref<MainQuestSeismograph>> instance;

    PreQuestSettings preQuest;
    SeismographLocalData localData;
    Ref<RDataMainQuest> _dataMainQuest;
};

}  // namespace zarv
