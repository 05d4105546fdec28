/*
 * Answers sound, vibration, shake and music requests, letting each through only if its setting,
 * its time limit or the audio manager allows. `Construct` must come first, as it supplies the
 * settings that the checks read. After that, requests arrive through `Feedback`, events for
 * toggled settings, changed areas and the submarine's run, and a timer that keeps the music in
 * step with the creature's place.
 */
#include "game/hud/feedback/feedback_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/app/bridges/submarine_bus.h"
#include "game/app/events/base_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/services/ticker.h"
#include "game/player/controller/player_controller.h"
#include "platform/haptics/haptics.h"

namespace zarv {
namespace {

constexpr double kVibrationThreshold = 0.05;
/// How often the music looks where the creature is.
constexpr float kAreaMusicSeconds = 1;

/// Nothing before the creature is there.
std::optional<Vec3> CreaturePlace() {
    const Ref<NavigationAgent> agent = PlayerController::PlayerNavMeshAgent();
    return agent ? std::optional(agent->GetTransform().Position()) : std::nullopt;
}

}  // namespace

void FeedbackSystem::Construct(RDataSettings& dataSettings) {
    settings = dataSettings;
    // The settings are in place before this, since a request may read them as soon as the system
    // is installed.
    Feedback::Install(this);
    for (CameraShakeObject* shake : FindAllInChildren<CameraShakeObject>()) shakeObjects.emplace_back(shake);

    audioManager = AudioSourceManager::Instance();
    if (audioManager) {
        // Fills the sound table before the events below can ask for music.
        audioManager->Initialize();
    } else {
        Log::Warning("AudioManager is not found in the scene.");
    }

    REventHandler::Settings::OnSettingsItemToggled.Add(this, &FeedbackSystem::ApplySettings);
    EventManager::Base::OnAreaChanged.Add(this, &FeedbackSystem::PlayMainMusic);
    SubmarineBus::OnSubmarineRun.Add(this, &FeedbackSystem::OnSubmarineRun);
    Ticker::Schedule(kAreaMusicSeconds, this, &FeedbackSystem::FollowAreaMusic);
}

void FeedbackSystem::PlaySFX(SFXType type) {
    if (CanPlay(SettingsItemType::Audio)) audioManager->PlaySFX(type);
}

void FeedbackSystem::Haptic(HapticPreset preset) {
    // A pulse at 10.00 s blocks others until 10.05 s. One refused by the setting or the limit
    // doesn't extend the wait.
    if (!IsOn(SettingsItemType::Haptic) || Time::Now() < nextVibrationTime) return;
    Haptics::Play(preset);
    nextVibrationTime = Time::Now() + kVibrationThreshold;
}

void FeedbackSystem::CameraShake(ShakeType type) {
    // The first object of that strength is used. All strengths share `nextShakeTime`, so a weak
    // shake holds off a strong one for its whole duration.
    const auto shake = std::ranges::find(shakeObjects, type, [](const auto& object) { return object->shakeType; });
    if (shake == shakeObjects.end() || Time::Now() < nextShakeTime) return;
    // An object without an impulse source does nothing and leaves the time limit as it was.
    if (const ImpulseSource* impulse = (*shake)->impulseSource.Get()) {
        impulse->GenerateImpulse();
        nextShakeTime = Time::Now() + impulse->Duration();
    }
}

void FeedbackSystem::PlayMainMusic() {
    if (CanPlay(SettingsItemType::Music)) audioManager->PlayMainMusic(CreaturePlace());
}

void FeedbackSystem::FollowAreaMusic() {
    // Checks for itself and not through `CanPlay`, which would log a warning at every tick when
    // there is no manager.
    if (!audioManager || !IsOn(SettingsItemType::Music)) return;
    if (const std::optional<Vec3> place = CreaturePlace()) audioManager->FollowAreaMusic(*place);
}

void FeedbackSystem::PlaySecondaryMusic(ZoneTypes zone) {
    if (audioManager && IsOn(SettingsItemType::Music)) audioManager->PlaySecondaryMusic(zone);
}

bool FeedbackSystem::CanPlay(SettingsItemType setting) const {
    // The setting comes first, so a sound that is switched off gives no warning.
    if (!IsOn(setting)) return false;
    if (!audioManager) Log::Warning("AudioManager is not initialized.");
    return static_cast<bool>(audioManager);
}

// Runs at the start and after any toggle, and applies ambience and music together whichever item
// changed. Main music that is already playing carries on.
void FeedbackSystem::ApplySettings() {
    if (!audioManager) return;

    if (IsOn(SettingsItemType::OceanSFX)) {
        audioManager->PlayAmbience();
    } else {
        audioManager->StopAmbience();
    }
    if (IsOn(SettingsItemType::Music)) {
        audioManager->PlayMainMusic(CreaturePlace());
    } else {
        audioManager->StopMusic();
        audioManager->StopSecondaryMusic();
    }
}

void FeedbackSystem::OnSubmarineRun() {
    if (audioManager && IsOn(SettingsItemType::Music)) audioManager->OnSubmarineRun();
}

}  // namespace zarv
