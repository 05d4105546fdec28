#pragma once

#include "engine/animation/animator.h"
#include "game/composite/scene/runners.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_main_quest.h"

namespace zarv {

/// The keeper's acting.
class DivoziAnimator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("animator", animator); }

    void SetWalk() { animator->SetTrigger("Walk"); }
    void SetPunch() { animator->SetTrigger("Punch"); }
    void SetIdle() { animator->SetTrigger("Idle"); }
    void SetQuestComplete() { animator->SetTrigger("QuestSuccess"); }

private:
    Ref<Animator> animator;
};

/// Opens the statue gate: with its show when the quest is finished, and at once on every later start.
class DivoziGateAnimation : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataMainQuest& mainQuests);

    void CompleteInstant() { gateInstantRunner->StartFromContext(); }
    /// Waits its turn among the things that want the whole screen.
    void OpenGateAnimation() { gateRunner->StartRunningTask(); }

private:
    Ref<Object> divoziCam;
    Ref<Object> divoziPowerParticle;
    Ref<QueueableRunnerManual> gateRunner;
    Ref<RunnerManual> gateInstantRunner;
};

}  // namespace zarv
