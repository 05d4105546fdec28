#pragma once

#include "game/app/popups/global_image_text_info.h"
#include "game/economy/temperature/temperature_tutorial.h"
#include "game/mainquest/statuegate/divozi_gate_composite.h"
#include "game/mainquest/statuegate/injected_node.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_divozi.h"

// The nodes for what the keeper does as a guide in the Deep Sea.
namespace zarv {

class DivoziReturnFailureIfVisited : public SavedFlagGuard<RDataDivozi, &RDataDivozi::DidDivoziVisited> {};

class DivoziSetAsVisited : public SavedFlagSetter<RDataDivozi, &RDataDivozi::SetDivoziVisited> {};

class DivoziSetChutuluStatueAsRised : public InjectedNode<RDataCthulhuStatue> {
public:
    static inline Event<> OnCthulhuStatueRised;

private:
    CompositeResult Use(RDataCthulhuStatue& statue) override;
};

class DivoziShowTemperatureView : public DivoziGateAction {
    void Perform() override { TemperatureTutorial::OnActivateTutorial.Invoke(); }
};

class DivoziShowTemperatureTutorialUIElements : public DivoziGateAction {
    void Perform() override { TemperatureTutorial::OnShowTutorialUIElements.Invoke(); }
};

/// Shows the temperature tutorial's pop-up, if the HUD has one, until the player closes it.
class DivoziShowTutorialPanel : public DivoziGateCompositeObject {
public:
    void Describe(Fields& fields) override;
    void Construct(IGlobalInfoManager& infoManager) { manager = infoManager; }

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    ImageTextShowData speech;
    Ref<IGlobalInfoManager> manager;
};

}  // namespace zarv
