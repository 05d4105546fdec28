/*
 * Gates the parts of the cinematic, reports its progress and holds it until the gate or the panel
 * has moved. The conditions ask global managers, and the two waiting nodes listen to static events
 * that set a flag, which their wait then polls. They differ in when they begin to listen: one when
 * it is enabled, the other when it runs.
 */
#include "game/mainquest/statuegate/cinematic_flow_nodes.h"

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/base_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/statuegate/divozi_hud.h"

namespace zarv {

bool DivoziCinematicRemoteControl::Condition() {
    return RemoteManager::GetLevel2DivoziCinematicSequenceActivation();
}

bool DivoziCinematicCheckPlayerLevel::Condition() {
    return ExperienceManager::GetShowingLevel() == 1;
}

void DivoziCinematicStartEventFire::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("isStart", isStart);
}

void DivoziCinematicStartEventFire::Perform() {
    RAnalytics::Story::CutSceneActive(isStart);
}

void DivoziCinematicNPCEventFire::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("questNameLibrary", questNameLibrary);
}

void DivoziCinematicNPCEventFire::Perform() {
    RAnalytics::Story::CutSceneNPCOpened(questNameLibrary);
}

void DivoziCinematicSetIndicatorEventHolder::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("activateIndicator", activateIndicator);
}

void DivoziCinematicRunPart::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("runner", runner);
}

void DivoziCinematicRunPart::Perform() {
    if (runner) runner->StartFromContext();
}

void DivoziCinematicWaitUntilGateOpen::OnEnable() {
    // Nothing sets the flag back, so an opening once seen still counts after the node is disabled
    // and enabled again.
    EventManager::Base::OnDivoziGateOpening.Add(this, [this] { didGateOpen = true; });
}

void DivoziCinematicWaitUntilGateOpen::OnDisable() {
    EventManager::Base::OnDivoziGateOpening.RemoveAll(this);
}

Task<CompositeResult> DivoziCinematicWaitUntilPanelClosed::OnRunning(CancellationToken) {
    // Added before the wait begins, as the flag is set only by this handler.
    DivoziCanvasSpace::OnDivoziPanelClosed.Add(this, &DivoziCinematicWaitUntilPanelClosed::OnPanelClosed);
    co_await Until([this] { return isPanelClosed; });
    co_return CompositeResult::Succeed;
}

void DivoziCinematicWaitUntilPanelClosed::OnPanelClosed() {
    isPanelClosed = true;
    // One closing is enough, so the handler takes itself off the static event.
    DivoziCanvasSpace::OnDivoziPanelClosed.RemoveAll(this);
}

}  // namespace zarv
