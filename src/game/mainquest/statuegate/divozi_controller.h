#pragma once

#include "engine/scene/bound_call.h"
#include "game/mainquest/statuegate/divozi_local_data.h"
#include "game/mainquest/statuegate/key_site_controller.h"

namespace zarv {

/// The site of Divozi, who keeps the statue gate and collects its eight keys. The keys are never spent.
class DivoziController : public KeySiteController<DivoziSite, DivoziController, QuestNameLibrary::MainQuest_Kustov> {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataMainQuest& mainQuests);
    void OnEnable() override;
    void OnDisable() override;

    /// A flying key has landed.
    void StatueArrived();

private:
    void OnReceivedStatue();
    void OnDivoziCompleted();

    BoundCalls onStatueArrived;
};

}  // namespace zarv
