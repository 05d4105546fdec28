#pragma once

#include "engine/core/static.h"
#include "engine/scene/bound_call.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/mainquest/site_roles.h"
#include "game/mainquest/statuegate/divozi_local_data.h"
#include "game/persistence/repositories/r_data_main_quest.h"

namespace zarv {

/// The site of Divozi, who keeps the statue gate and collects its eight keys. The keys are never spent.
class DivoziController : public InteractableBase, public IMainQuestSite {
public:
    static constexpr QuestNameLibrary kQuest = QuestNameLibrary::MainQuest_Kustov;

    /// Null while the scenes have none.
    static DivoziController* Instance() { return instance->Get(); }

    void Describe(Fields& fields) override;
    void Construct(RDataMainQuest& mainQuests);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;

    /// A flying key has landed.
    void StatueArrived();
    const DivoziLocalData& GetLocalData() const { return localData; }
    bool IsCompleted() const { return dataMainQuest->GetQuestCompleted(EnumName(kQuest)); }

    QuestNameLibrary MainQuestName() const override { return kQuest; }
    bool IsGoalReached() const override { return localData.HasAll(); }
    Transform& SiteTransform() const override { return GetTransform(); }

private:
    void SetUp();
    void OnReceivedStatue();
    void OnDivoziCompleted();
    void Close();

    static inline Static<Ref<DivoziController>> instance;

    /// Where the effect of an arrival plays.
    Ref<Transform> particleT;
    BoundCalls onStatueArrived;
    DivoziLocalData localData;
    Ref<RDataMainQuest> dataMainQuest;
};

}  // namespace zarv
