#pragma once

#include "game/app/events/base_events.h"
#include "game/mainquest/statuegate/divozi_gate_composite.h"
#include "game/vocabulary/sfx_type.h"

// The nodes that move the chest, the keys and the gate itself.
namespace zarv {

class DivoziChestRotate : public DivoziGateMotion {
public:
    void Describe(Fields& fields) override;

private:
    Tween Start(const Tween& previous) override;

    bool localRotation = true;
    Vec3 rotation{-60, 0, 0};
    float duration = 0.2f;
    Ease ease = Ease::OutQuad;
    UpdateType updateType = UpdateType::Normal;
};

/// The keys set off one after another, each showing its first child. The node ends one delay after the last has left.
class DivoziMakeAllTheKeysJumpIntoTheChest : public DivoziGateCompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;
    Task<> Jump(Ref<Transform> key, Vec3 target, Vec3 effectPoint);

    Vec3 jumpTargetOffset{0, -0.25f, 0};
    float jumpPower = 3;
    int numberOfJumps = 1;
    float jumpDuration = 0.5f;
    int delayMilisecondsBetweenKeys = 300;
    SFXType sondEachJump = SFXType::divozi_count_keys;
};

class DivoziToggleAllKeysActivity : public DivoziGateAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    bool isActive = false;
};

/// Waits until the gate has come to rest, even when the run is cancelled.
class DivoziOpenGate : public DivoziGateCompositeObject {
    Task<CompositeResult> OnRunning(CancellationToken token) override;
};

class DivoziInstantOpenGate : public DivoziGateAction {
    void Perform() override { Median().divoziGate->SetInstantOpenGate(); }
};

class DivoziTriggerGateOpeningEvent : public DivoziGateAction {
    void Perform() override { EventManager::Base::OnDivoziGateOpening.Invoke(); }
};

class DivoziTriggerGateOpenEvent : public DivoziGateAction {
    void Perform() override { EventManager::Base::OnDivoziGateOpened.Invoke(); }
};

}  // namespace zarv
