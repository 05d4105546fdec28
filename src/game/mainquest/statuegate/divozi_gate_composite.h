#pragma once

#include "engine/tween/tween_handle.h"
#include "game/buildings/gates/gate_controller.h"
#include "game/composite/scene/composite_object.h"
#include "game/mainquest/statuegate/divozi_gate_animation.h"

namespace zarv {

/// The cast and the marks of the gate's opening, on an object above its nodes.
class DivoziGateCompositeMedian : public CompositeMedianData {
public:
    /// The nearest one above the node. Throws when there is none.
    static DivoziGateCompositeMedian& Of(const CompositeObject& node);

    void Describe(Fields& fields) override;

    Ref<DivoziAnimator> divoziAnimator;
    Ref<Transform> divoziTransform;
    /// What turns to open the chest.
    Ref<Transform> chest;
    /// Its parent bulges with each key.
    Ref<Transform> keyJumpPoint;
    Ref<Transform> keyParticleSpawnPoint;
    Ref<Object> divoziPowerParticle;
    /// Its active children are the keeper's way.
    Ref<Transform> divoziPathPointsContainer;
    /// Where the keeper stands before the gate, and which way he faces there.
    Ref<Transform> divoziFinalWaitPosition;
    Ref<GateController> divoziGate;
    std::vector<Ref<Transform>> keys;
};

/// A node of the gate's opening.
class DivoziGateCompositeObject : public CompositeObject {
protected:
    DivoziGateCompositeMedian& Median() const { return DivoziGateCompositeMedian::Of(*this); }
};

/// One that does its work at once and succeeds.
class DivoziGateAction : public DivoziGateCompositeObject {
    virtual void Perform() = 0;
    Task<CompositeResult> OnRunning(CancellationToken token) final;
};

/// One that starts a tween and may wait for it.
class DivoziGateMotion : public DivoziGateCompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    /// `previous` is the tween of the last run, which may still be playing.
    virtual Tween Start(const Tween& previous) = 0;
    Task<CompositeResult> OnRunning(CancellationToken token) final;

    bool waitTillComplete = false;
    Tween latest;
};

}  // namespace zarv
