/*
 * Starts, stops and waits for composite trees. A runner renews its cancellation source for each
 * start, and the token travels down through OnRunning to the child. Nodes in other trees hold a
 * Ref to the runner and act on its source or read its state, so their own token plays no part.
 */
#include "game/composite/scene/runners.h"

#include "engine/scene/bound_call.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::inline Runners {

void CompositeRunnerObject::DescribeOperations(Operations& operations) {
    operations("StartFromContext", this, &CompositeRunnerObject::StartFromContext);
    operations("StopRunning", this, &CompositeRunnerObject::StopRunning);
}

void CompositeRunnerObject::OnDestroy() {
    CompositeDecoratorObject::OnDestroy();
    DisposeCancellationToken();
}

Task<CompositeResult> CompositeRunnerObject::StartRunning() {
    // Checked before the token is asked for: GetCancellationToken renews the source, which would
    // cut off the run still going.
    if (CurrentState() == CompositeResult::Running) throw CompositeAlreadyRunningException(*this);
    co_return co_await Run(GetCancellationToken());
}

Task<CompositeResult> CompositeRunnerObject::OnRunning(CancellationToken token) {
    const CompositeResult result = co_await RunChild(token);
    // A failed tree can leave work behind that still listens to the token, so it is cut off here.
    // After a cancel that has already happened, and the source may by then serve a newer token.
    if (result == CompositeResult::Failed && !token.IsCancelled()) DisposeCancellationToken();
    co_return result;
}

void QueueableRunnerManual::Describe(Fields& fields) {
    CompositeRunnerObject::Describe(fields);
    fields("priority", priority);
}

void QueueableRunnerManual::DescribeOperations(Operations& operations) {
    // Without the base call this runner would lack the inherited start and stop operations.
    CompositeRunnerObject::DescribeOperations(operations);
    operations("StartRunningTask", this, &QueueableRunnerManual::StartRunningTask);
}

void StartRunner::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("runner", runner)("waitRunnerComplete", waitRunnerComplete);
}

std::string StartRunner::GetCompositeName() const {
    if (!runner) return CompositeObject::GetCompositeName();
    return fmt::format("Start {} Runner{}", runner->GetObject().Name(),
                       waitRunnerComplete ? " and Wait For Complete" : "");
}

Task<CompositeResult> StartRunner::OnRunning(CancellationToken) {
    const Task<CompositeResult> run = runner->StartRunning();
    if (waitRunnerComplete) co_await run;
    // Success says only that the other runner was started or, with waitRunnerComplete, that it has
    // ended; the result it gave is dropped.
    co_return CompositeResult::Succeed;
}

void TerminateRunner::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("runner", runner);
}

std::string TerminateRunner::GetCompositeName() const {
    return runner ? fmt::format("Terminate {} Runner", runner->GetObject().Name()) : InstantAction::GetCompositeName();
}

void WaitRunner::Describe(Fields& fields) {
    WaitUntilCondition::Describe(fields);
    fields("runner", runner);
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::inline Runners
