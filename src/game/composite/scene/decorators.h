#pragma once

#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::inline Decorators {

/// A node that wraps the first node below it, which it finds once.
class CompositeDecoratorObject : public CompositeObject {
public:
    void OnCreate() override { FindChild(); }

protected:
    /// Throws when there is no child.
    Task<CompositeResult> RunChild(CancellationToken token);

private:
    void FindChild();

    std::optional<Ref<CompositeObject>> child;
};

class Inverter : public CompositeDecoratorObject {
    std::string GetCompositeName() const override { return "[INVERTER]"; }
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

/// Succeeds whatever the child gives, a cancelled result included.
class ReturnSuccess : public CompositeDecoratorObject {
    std::string GetCompositeName() const override { return "[ALWAYS SUCCESS]"; }
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

class ReturnFailure : public CompositeDecoratorObject {
    std::string GetCompositeName() const override { return "[ALWAYS FAILURE]"; }
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

/// Runs its child at most once a frame. The count is used up for good: a later run does not get it back.
class Repeater : public CompositeDecoratorObject {
public:
    static constexpr int kForever = -1;

    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    bool stopInFailure = false;
    int repeatCount = kForever;
};

/// Remembers its child's result across starts of the game, and gives that from then on.
/// Its object needs a `CompositeUniqueId`.
class OnlyOnce : public CompositeDecoratorObject {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return "[ONLY ONCE]"; }
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    bool saveOnSuccess = true;
    bool saveOnFailure = false;
    std::string uniqueId;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::inline Decorators
