/*
 * Picks how a teleport building rises. Initialise waits for the system, asks the conditions once,
 * and either starts the instant runner and ends, or subscribes for the animated rise and starts
 * the waiting runner.
 */
#include "game/mainquest/teleport/teleport_building_activator.h"

namespace zarv {

void TeleportBuildingActivator::Describe(Fields& fields) {
    fields("conditionHandler", conditionHandler)("beforeOnRunningRunner", beforeOnRunningRunner);
    fields("instantRiseRunner", instantRiseRunner)("animatedRisingRunner", animatedRisingRunner);
}

// An unset runner is simply skipped.
void TeleportBuildingActivator::Start(Ref<CompositeRunnerObject>& runner) {
    if (runner) runner->StartFromContext();
}

Task<> TeleportBuildingActivator::Initialise(CancellationToken token) {
    co_await WaitForSystemUpAndRunning();
    token.ThrowIfCancelled();
    const bool passed = co_await conditionHandler->DidConditionPassed();
    // OnDestroy may have cancelled during the wait.
    token.ThrowIfCancelled();
    if (passed) {
        Start(instantRiseRunner);
        co_return;
    }
    conditionHandler->OnConditionsMet.Add(this, &TeleportBuildingActivator::OnConditionsMet);
    Start(beforeOnRunningRunner);
}

void TeleportBuildingActivator::OnConditionsMet() {
    Start(animatedRisingRunner);
}

}  // namespace zarv
