#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/wait.h"
#include "engine/scene/object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite {

/// The numbers are stored by the run-once decorator.
ZARV_ENUM(CompositeResult, Idle, Running, Succeed, Failed, Cancelled);

inline namespace NamingExtension {
/// "RunnerAtStart" becomes "Runner At Start", and "TPath" becomes "T Path".
std::string SpaceBeforeUpper(std::string_view text);
}  // namespace NamingExtension

/// Names an object that content left unnamed after its node, so that a path in the log tells the story.
class CompositeAutoNaming : public Component {
public:
    void Describe(Fields& fields) override { fields("autoNameComposite", autoNameComposite); }
    void Validate() override;

    virtual std::string GetCompositeName() const { return SpaceBeforeUpper(Type().name); }

private:
    bool autoNameComposite = true;
};

/// A node of a scripted sequence that content builds from objects: its children are the nodes on its child objects.
class CompositeObject : public CompositeAutoNaming {
public:
    void OnDestroy() override { DisposeRunningRegistrationToken(); }

    /// Fails with `CompositeAlreadyRunningException` in mid-run. An error leaves the node `Failed` and is passed on.
    Task<CompositeResult> Run(CancellationToken token);
    CompositeResult CurrentState() const { return state; }

protected:
    virtual Task<CompositeResult> OnRunning(CancellationToken token) = 0;
    /// Runs inside the call that cancels the run's token.
    virtual void OnCompositeTerminated() { SetState(CompositeResult::Cancelled); }
    CompositeResult SetState(CompositeResult newState);
    /// From here on the run's token no longer reaches this node.
    void DisposeRunningRegistrationToken() { registration.Dispose(); }

    /// The nodes on the child objects that are switched on, in order.
    std::vector<Ref<CompositeObject>> FindChildNodes() const;

private:
    CompositeResult state = CompositeResult::Idle;
    int runCount = 0;
    CancellationRegistration registration;
};

struct CompositeAlreadyRunningException : InvalidOperationError {
    explicit CompositeAlreadyRunningException(const CompositeObject& node);

    Ref<const CompositeObject> compositeObject;
};

/// A leaf that does its work at once and succeeds.
class InstantAction : public CompositeObject {
protected:
    virtual void Perform() = 0;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) final;
};

/// Tests once.
class IfCondition : public CompositeObject {
protected:
    virtual bool Condition() = 0;
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

/// Tests at every update from the next one on, and succeeds when the condition holds.
class WaitUntilCondition : public CompositeObject {
protected:
    virtual bool Condition() = 0;
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

/// The base of the holders of the scene references that the nodes of one tree share.
class CompositeMedianData : public Component {};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite
