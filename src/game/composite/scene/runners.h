#pragma once

#include "game/app/queue/queue_task.h"
#include "game/composite/scene/decorators.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::inline Runners {

/// The root of a tree. It owns the cancellation of its runs: stopping, failing or destroying it cuts the tree off.
class CompositeRunnerObject : public CompositeDecoratorObject {
public:
    void DescribeOperations(Operations& operations) override;
    void OnDestroy() override;

    /// Fails with `CompositeAlreadyRunningException` in mid-run, and leaves that run alone.
    Task<CompositeResult> StartRunning();
    /// Starts without waiting; an error goes to the log.
    void StartFromContext() { StartRunning().Forget(); }
    void StopRunning() { DisposeCancellationToken(); }

    /// Cuts off what still listens to the last run's token, and makes the next.
    CancellationToken GetCancellationToken() { return source.Renew(); }
    void DisposeCancellationToken() { source.Cancel(); }

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    CancellationSource source;
};

class RunnerManual : public CompositeRunnerObject {};

class RunnerAtAwake : public CompositeRunnerObject {
    void OnCreate() override { StartFromContext(); }
};

class RunnerAtStart : public CompositeRunnerObject {
    void OnStart() override { StartFromContext(); }
};

class RunnerAtEnable : public CompositeRunnerObject {
    void OnEnable() override { StartFromContext(); }
};

class RunnerAtDisable : public CompositeRunnerObject {
    void OnDisable() override { StartFromContext(); }
};

/// A runner that can wait its turn among the things that want the whole screen.
class QueueableRunnerManual : public CompositeRunnerObject, public IQueueTask {
public:
    void Construct(IQueueTaskService& service) { queueTaskService = service; }
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;

    void StartRunningTask() { queueTaskService->AddTask(this); }

    std::string Priority() const override { return priority; }
    Task<> RunQueued() override { co_await StartRunning(); }

private:
    std::string priority{kDefaultKey};
    Ref<IQueueTaskService> queueTaskService;
};

/// The other runner runs under its own cancellation: stopping this tree does not stop it.
class StartRunner : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    Ref<CompositeRunnerObject> runner;
    bool waitRunnerComplete = false;
};

class TerminateRunner : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    void Perform() override { runner->DisposeCancellationToken(); }

    Ref<CompositeRunnerObject> runner;
};

/// Waits until another runner has succeeded, or is gone.
class WaitRunner : public WaitUntilCondition {
public:
    void Describe(Fields& fields) override;

private:
    bool Condition() override { return !runner || runner->CurrentState() == CompositeResult::Succeed; }

    Ref<CompositeRunnerObject> runner;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::inline Runners
