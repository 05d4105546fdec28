#pragma once

#include "game/app/bridges/condition_handler.h"
#include "game/composite/scene/runners.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Raises a teleport building out of the floor once its conditions are met: at once when they already were at the
/// start, or with its show when they come to be met later.
class TeleportBuildingActivator : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Run(Initialise(initializeCts.Token())); }
    void OnDestroy() override { initializeCts.Cancel(); }

private:
    Task<> Initialise(CancellationToken token);
    void OnConditionsMet();
    static void Start(Ref<CompositeRunnerObject>& runner);

    Ref<IConditionHandler> conditionHandler;
    Ref<CompositeRunnerObject> beforeOnRunningRunner;
    Ref<CompositeRunnerObject> instantRiseRunner;
    Ref<CompositeRunnerObject> animatedRisingRunner;
    CancellationSource initializeCts;
};

}  // namespace zarv
