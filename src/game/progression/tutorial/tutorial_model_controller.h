#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_tutorial.h"

namespace zarv {

/// Hides the props that only the tutorial needs, from the first sale on.
class TutorialModelController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("tutorialModels", tutorialModels); }
    void Construct(RDataTutorial& dataTutorial);

private:
    void CloseTutorialModels();

    std::vector<Ref<Object>> tutorialModels;
};

}  // namespace zarv
