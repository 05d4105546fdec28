/*
 * Runs the wait between strikes on one repeating ticker: a start schedules or resumes it, each
 * tick takes off one interval, and the tick that reaches zero pauses it and tells the listeners.
 */
#include "game/player/claws/crab_claws_attack_cooldown.h"

#include "game/app/services/ticker.h"

namespace zarv {

void CrabClawsAttackCooldown::OnDestroy() {
    if (!cooldown) return;
    cooldown->Dispose();
    StopCooldown();
}

CrabClawsSkillStatCooldown& CrabClawsAttackCooldown::Cooldown() {
    if (!cooldown) cooldown = std::make_unique<CrabClawsSkillStatCooldown>(kBaseCooldownSeconds, 1.f);
    return *cooldown;
}

void CrabClawsAttackCooldown::StartCooldown() {
    const float seconds = Cooldown().Value();
    if (seconds <= 0) return;
    if (tickerID) {
        // A paused ticker needs no refill here, as `StopCooldown` has already set the time.
        Ticker::Resume(*tickerID);
    } else {
        timeRemaining = seconds;
        tickerID = Ticker::Schedule(c_TickIntervalSeconds, this, &CrabClawsAttackCooldown::Tick);
    }
    OnCooldownStart.Invoke();
    onCooldown = true;
}

void CrabClawsAttackCooldown::StopCooldown() {
    if (!tickerID) return;
    Ticker::Pause(*tickerID);
    onCooldown = false;
    timeRemaining = Cooldown().Value();
}

void CrabClawsAttackCooldown::Tick() {
    timeRemaining = std::max(0.0, timeRemaining - c_TickIntervalSeconds);
    OnTimeRemainingUpdated.Invoke(timeRemaining);
    if (timeRemaining > 0) return;
    // Stopping comes before the event, since a listener may start the next cooldown at once and a
    // later stop would pause that new one.
    StopCooldown();
    OnCooldownComplete.Invoke();
}

}  // namespace zarv
