#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"
#include "game/persistence/repositories/r_data_tutorial.h"

namespace zarv {

class TemperatureManager;

/// Keeps the heat out of play until the story has shown it, or the Chutulu statue has risen in the saved game.
class TemperatureTutorial : public RBehaviour {
public:
    /// Asks for the lesson to be marked as done and the temperature to be shown.
    static inline Event<> OnActivateTutorial;
    static inline Event<> OnShowTutorialUIElements;

    void Describe(Fields& fields) override;
    void Construct(RDataTutorial& tutorial, RDataCthulhuStatue& statue);

    bool DidTutorialFinished();
    void ShowView();

private:
    Ref<TemperatureManager> temperatureManager;
    bool didInjected = false;
    Ref<RDataTutorial> tutorialData;
    Ref<RDataCthulhuStatue> cthulhuStatueData;
};

/// What the lesson brings to light: the heat panel's pieces, hidden until then.
class TemperatureTutorialUIElements : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("elements", elements); }
    void OnCreate() override;

private:
    std::vector<Ref<Object>> elements;
};

}  // namespace zarv
