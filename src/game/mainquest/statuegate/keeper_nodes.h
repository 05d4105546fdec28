#pragma once

#include "game/composite/nodes/tween_actions.h"
#include "game/mainquest/statuegate/divozi_gate_composite.h"

// The nodes that make the keeper act while he opens the gate.
namespace zarv {

class DivoziAnimatorSetWalking : public DivoziGateAction {
    void Perform() override { Median().divoziAnimator->SetWalk(); }
};

class DivoziAnimatorSetPunch : public DivoziGateAction {
    void Perform() override { Median().divoziAnimator->SetPunch(); }
};

class DivoziAnimatorSetIdle : public DivoziGateAction {
    void Perform() override { Median().divoziAnimator->SetIdle(); }
};

class DivoziAnimatorSetQuestCompleted : public DivoziGateAction {
    void Perform() override { Median().divoziAnimator->SetQuestComplete(); }
};

/// Turns him toward his mark before the gate.
class DivoziDoLookAtFinalPosition : public DivoziGateMotion {
    Tween Start(const Tween&) override;
};

/// Takes him to that mark at a snail's pace.
class DivoziDoMoveFinalPosition : public DivoziGateMotion {
public:
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween&) override;

    Ease ease = Ease::Linear;
};

/// Turns him the way that the mark faces.
class DivoziSyncRotateWithWaitPoint : public DivoziGateMotion {
public:
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween&) override;

    float lookDuration = 0.25f;
};

/// He swells and settles. A wait ends at the peak.
class DivoziDoScalePunch : public DivoziGateCompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    float punchTime = 0.2f;
    float returnTime = 0.3f;
    float delay = 0.3f;
    float punchAmount = 1.5f;
    bool waitTillComplete = false;
};

/// Takes him along his path in straight lines, facing ahead.
class DivoziMoveOnPath : public Actions::TweenCompositeObject {
public:
    static inline Event<> OnDivoziPathCompleted;

    void Describe(Fields& fields) override;
    bool IsCompleted() const override { return tweenCompleted; }

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;
    void OnPathEnded();

    Ease ease = Ease::Linear;
    /// A speed, in units a second.
    float duration = 10;
    /// How far ahead he looks, as a share of the path.
    float lookAtDuration = 0.02f;
    /// Closes the path back to its start.
    bool setOptions = false;
    bool waitForComplete = false;
    Tween walk;
    bool tweenCompleted = false;
};

class DivoziTogglePowerParticle : public DivoziGateAction {
public:
    void Describe(Fields& fields) override;
    std::string GetCompositeName() const override;

private:
    void Perform() override { Median().divoziPowerParticle->SetActive(isActive); }

    bool isActive = true;
};

/// A pooled surge of power where he stands.
class DivoziPlayNemoPowerParticle : public DivoziGateAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    Vec3 particlePositionOffset{0, 2, 0};
    Vec3 particleRotation{90, 0, 0};
    float despawnParticleAfterSecs = 5;
    float particleScaleRatio = 3;
};

}  // namespace zarv
