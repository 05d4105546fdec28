/*
 * Gives the nodes of the gate's opening their shared base. A node looks up the tree for the median
 * to find its cast, and the two node kinds here wrap a plain action or a tween as a task that
 * succeeds.
 */
#include "game/mainquest/statuegate/divozi_gate_composite.h"

namespace zarv {

DivoziGateCompositeMedian& DivoziGateCompositeMedian::Of(const CompositeObject& node) {
    auto* median = node.FindInParents<DivoziGateCompositeMedian>();
    // Turns a misplaced node into an error that names the cause instead of a null dereference.
    if (!median) throw InvalidOperationError("the node has no DivoziGateCompositeMedian above it");
    return *median;
}

void DivoziGateCompositeMedian::Describe(Fields& fields) {
    fields("divoziAnimator", divoziAnimator)("divoziTransform", divoziTransform);
    fields("divoziPowerParticle", divoziPowerParticle)("divoziGate", divoziGate);
    fields("divoziPathPointsContainer", divoziPathPointsContainer)("divoziFinalWaitPosition", divoziFinalWaitPosition);
    fields("chest", chest)("keyJumpPoint", keyJumpPoint)("keyParticleSpawnPoint", keyParticleSpawnPoint)("keys", keys);
}

Task<CompositeResult> DivoziGateAction::OnRunning(CancellationToken) {
    Perform();
    co_return CompositeResult::Succeed;
}

void DivoziGateMotion::Describe(Fields& fields) {
    DivoziGateCompositeObject::Describe(fields);
    fields("waitTillComplete", waitTillComplete);
}

Task<CompositeResult> DivoziGateMotion::OnRunning(CancellationToken token) {
    // The old handle goes in and the new one replaces it, so Start can stop a tween still playing
    // from the last run.
    latest = Start(latest);
    // Without the wait the node succeeds at once and the tween plays on beside the next nodes.
    if (waitTillComplete) co_await latest.Wait(std::move(token));
    co_return CompositeResult::Succeed;
}

}  // namespace zarv
