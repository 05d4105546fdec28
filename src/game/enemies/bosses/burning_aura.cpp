/*
 * Runs a loop that switches between burning and resting, and hurts the player on the ticks of a
 * burning phase. StartAttack creates the cancellation source and CancelAndDispose drops it, so its
 * presence marks the loop as allowed to run. Disabling the aura or the enemy's death ends the loop
 * through that source.
 */
#include "game/enemies/bosses/burning_aura.h"

#include "game/app/bridges/feedback.h"
#include "game/app/events/r_event_handler.h"

namespace zarv {

void BurningAura::Describe(Fields& fields) {
    fields("damage", damage)("dangerSign", dangerSign)("enemy", enemy)("fireParticle", fireParticle);
    fields("burnDuration", burnDuration);
}

void BurningAura::OnStart() {
    localData = &enemy->GetLocalData();
    localData->state.OnValueChange.Add(this, [this] { OnStateChanged(); });
    StartAttack();
}

void BurningAura::StartAttack() {
    // Enabling before OnStart finds no local data and does nothing; OnStart then makes the call
    // that counts.
    if (!localData || burnCts) return;
    burnCts.emplace();
    Run(Burn(burnCts->Token()));
}

void BurningAura::CancelAndDispose() {
    if (!burnCts) return;
    burnCts->Cancel();
    burnCts.reset();
}

void BurningAura::OnStateChanged() {
    if (localData->CurrentState() == EnemyState::Dead) CancelAndDispose();
}

Task<> BurningAura::Burn(CancellationToken token) {
    float remaining = 0;
    while (true) {
        if (!burnCts || localData->isBotCaught) co_return;
        if (remaining <= 0) {
            // The flag starts false and is flipped before use, so the first phase burns.
            canBurn = !canBurn;
            if (canBurn) {
                StartAnimate();
            } else {
                StopAnimate();
                if (localData->tentacle && dangerSign) dangerSign->ShowDanger(burnDuration, token);
            }
            remaining = burnDuration;
        }
        while (remaining > 0) {
            co_await Delay(1, Clock::Scaled, token);
            if (!burnCts) co_return;
            // Checked on each tick, so letting go of the enemy in mid-phase spares the player from
            // the next one.
            if (canBurn && localData->tentacle && !localData->isBotCaught) {
                REventHandler::PlayerActions::OnDamagePlayer.Invoke(damage, enemy->Type(), false);
                Feedback::Haptic(HapticPreset::HeavyImpact);
            }
            // Phases run in whole seconds: a duration of 5 gives five ticks, and 2.5 gives three.
            remaining -= 1;
        }
        co_await NextFrame(token);
    }
}

void BurningAura::StartAnimate() {
    if (localData->tentacle) Feedback::PlaySFX(SFXType::skeleton_fish_burning);
    SetFlames(true);
}

void BurningAura::StopAnimate() {
    SetFlames(false);
}

void BurningAura::SetFlames(bool on) {
    if (!fireParticle) return;
    for (ParticleSystem* flames : fireParticle->FindAllInChildren<ParticleSystem>()) {
        if (on) {
            flames->Play();
        } else {
            flames->Stop();
        }
    }
}

}  // namespace zarv
