/*
 * Forwards each request for sound, vibration, shake or music to the one installed player, and
 * drops it when there is none. Callers need no check of their own, and nothing is queued for a
 * player installed later.
 */
#include "game/app/bridges/feedback.h"

#include "engine/core/static.h"

namespace zarv {

namespace {

Static<Ref<IFeedback>> installed;

}  // namespace

// A later call replaces the player before it.
void Feedback::Install(Ref<IFeedback> player) {
    *installed = player;
}

void Feedback::PlaySFX(SFXType type) {
    if (IFeedback* player = installed->Get()) player->PlaySFX(type);
}

void Feedback::Haptic(HapticPreset preset) {
    if (IFeedback* player = installed->Get()) player->Haptic(preset);
}

void Feedback::CameraShake(ShakeType type) {
    if (IFeedback* player = installed->Get()) player->CameraShake(type);
}

void Feedback::PlayMainMusic() {
    if (IFeedback* player = installed->Get()) player->PlayMainMusic();
}

void Feedback::PlaySecondaryMusic(ZoneTypes zone) {
    if (IFeedback* player = installed->Get()) player->PlaySecondaryMusic(zone);
}

}  // namespace zarv
