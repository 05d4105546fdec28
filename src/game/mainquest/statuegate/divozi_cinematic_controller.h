#pragma once

#include "game/composite/scene/runners.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_cinematic_level2_divozi.h"

namespace zarv {

/// Starts the keeper's three-part cinematic where the last run of the game left it. Each part marks itself as done.
/// The first starts the other two; once it is done they start here, side by side.
class DivoziCinematicController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataCinematicLevel2Divozi& savedParts);

    // A part without a runner is skipped.
    void RunFirstPartCinematic() { StartIfSet(cinematicFirstPartRunnerManual); }
    void RunSecondPartCinematic() { StartIfSet(cinematicSecondPartRunnerManual); }
    void RunThirdPartCinematic() { StartIfSet(cinematicThirdPartRunnerManual); }

private:
    static void StartIfSet(Ref<QueueableRunnerManual> runner);
    void RunCinematic();

    Ref<QueueableRunnerManual> cinematicFirstPartRunnerManual;
    Ref<QueueableRunnerManual> cinematicSecondPartRunnerManual;
    Ref<QueueableRunnerManual> cinematicThirdPartRunnerManual;
    Ref<RDataCinematicLevel2Divozi> cinematicRData;
};

}  // namespace zarv
