/*
 * Resumes a cinematic in three parts from saved progress. Construct stores the progress and then
 * at once starts whichever parts are unfinished, each through its own runner.
 */
#include "game/mainquest/statuegate/divozi_cinematic_controller.h"

namespace zarv {

void DivoziCinematicController::Describe(Fields& fields) {
    fields("cinematicFirstPartRunnerManual", cinematicFirstPartRunnerManual);
    fields("cinematicSecondPartRunnerManual", cinematicSecondPartRunnerManual);
    fields("cinematicThirdPartRunnerManual", cinematicThirdPartRunnerManual);
}

void DivoziCinematicController::Construct(RDataCinematicLevel2Divozi& savedParts) {
    cinematicRData = savedParts;
    RunCinematic();
}

void DivoziCinematicController::RunCinematic() {
    // The return holds back the later parts while the first is unfinished. After that the two
    // checks are independent: with only the second part done, just the third starts.
    if (!cinematicRData->DidFirstPartCompleted()) return RunFirstPartCinematic();
    if (!cinematicRData->DidSecondPartCompleted()) RunSecondPartCinematic();
    if (!cinematicRData->DidThirdPartCompleted()) RunThirdPartCinematic();
}

void DivoziCinematicController::StartIfSet(Ref<QueueableRunnerManual> runner) {
    if (runner) runner->StartFromContext();
}

}  // namespace zarv
