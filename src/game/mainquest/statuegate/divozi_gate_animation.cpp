/*
 * Picks how the gate opens: a saved finished quest starts the instant runner during Construct,
 * while a completion in play starts the full show through the queued runner.
 */
#include "game/mainquest/statuegate/divozi_gate_animation.h"

#include "game/app/events/base_events.h"
#include "game/mainquest/statuegate/divozi_controller.h"

namespace zarv {

void DivoziGateAnimation::Describe(Fields& fields) {
    fields("divoziCam", divoziCam)("divoziPowerParticle", divoziPowerParticle);
    fields("gateRunner", gateRunner)("gateInstantRunner", gateInstantRunner);
}

void DivoziGateAnimation::Construct(RDataMainQuest& mainQuests) {
    if (mainQuests.GetQuestCompleted(EnumName(DivoziController::kQuest))) CompleteInstant();
    // Camera and particle start hidden whichever way the gate opens.
    divoziCam->SetActive(false);
    divoziPowerParticle->SetActive(false);
    EventManager::Base::OnDivoziCompleted.Add(this, &DivoziGateAnimation::OpenGateAnimation);
}

}  // namespace zarv
