/*
 * Runs a countdown to a saved moment of the clock, so time also passes while the game is closed.
 * StartTimer sets the target, and OnUpdate shows what is left. Once the time is up it shuts the
 * gate, or adds five seconds while the player is inside. Construct resumes a countdown that was
 * saved as started.
 */
#include "game/buildings/gates/timer_gate.h"

#include "game/buildings/gates/timer_gate_controller.h"

namespace zarv {

namespace {

/// How often the time is extended for a player who is still inside.
constexpr float kGraceSeconds = 5;

}  // namespace

void TimerGate::Describe(Fields& fields) {
    fields("waitSeconds", waitSeconds)("timeText", timeText);
    fields("timerGateController", timerGateController)("timerTag", timerTag);
}

void TimerGate::Construct(RDataWaitTime& repository, PlayerController& player) {
    rDataWaitTime = repository;
    playerController = player;
    if (!repository.GetIsCountdownStarted(timerTag)) return;
    // A saved time that cannot be read has run out.
    targetTime = DateTime::TryParse(repository.GetTargetTime(timerTag)).value_or(DateTime::MinValue());
    // The gate opens even if the saved time has run out; a later update then shuts it, or extends
    // the time if the player is inside.
    timerGateController->gateController->OpenGateImmediately();
}

void TimerGate::OnUpdate() {
    if (!targetTime) return;
    const TimeSpan remaining = *targetTime - DateTime::Now();
    if (remaining.Ticks() > 0) {
        timeText->GetObject().SetActive(true);
        timeText->SetText(
            fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds()));
    } else if (canEnd) {
        ShutGate();
    } else {
        CountDownFrom(kGraceSeconds);
    }
}

void TimerGate::CountDownFrom(float seconds) {
    targetTime = DateTime::Now().AddSeconds(seconds);
    rDataWaitTime->SetTargetTime(timerTag, targetTime->ToString());
    rDataWaitTime->SetCountdownStarted(timerTag, true);
}

void TimerGate::ShutGate() {
    // Without a target, OnUpdate does nothing and CanShow is true, so the gate is on offer again.
    targetTime.reset();
    timeText->GetObject().SetActive(false);
    rDataWaitTime->SetCountdownStarted(timerTag, false);
    timerGateController->gateController->CloseGateImmediately();
}

void TimerGate::SetPlayerInside(const Collider& other, bool isInside) {
    if (other.GetObject().Tag() != "Player") return;
    // Read only once the time is up, so walking in and out before then does not change the
    // countdown.
    canEnd = !isInside;
    playerController->SetCanPositionSave(!isInside);
}

}  // namespace zarv
