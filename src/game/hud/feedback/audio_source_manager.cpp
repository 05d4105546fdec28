/*
 * Plays effects, ambience and music from a table of sounds, each kind on a source of its own.
 * `Initialize` fills the table that `Lookup` reads, so until it has run the requests by type do
 * nothing. Main music and a zone's music take turns: starting either stops the other. Every volume
 * change over time goes through `RampVolume`, with the source as the tween's target, and that is
 * how a new fade finds and replaces the old one.
 */
#include "game/hud/feedback/audio_source_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/app/levels/level_system.h"
#include "game/hud/feedback/area_music.h"

namespace zarv {
namespace {

constexpr float kMusicFadeSeconds = 1;

// Needs at least one clip. `Lookup` hides entries without clips, and `PlayFromSFXData` checks for
// itself, as its element may come from elsewhere.
const Asset<AudioClip>& RandomClip(const SFXElement& element) {
    return element.clips[Random::Range(0, static_cast<int>(element.clips.size()))];
}

SFXType MusicOf(ZoneTypes zone) {
    if (zone == ZoneTypes::Boss) return SFXType::bossfight;
    return zone == ZoneTypes::Tutorial ? SFXType::cinematic_tutorial : SFXType::ambience;
}

// Kills a running fade first, since it would go on changing the volume set here, or stop the
// source when it ended.
void PrepareLoop(AudioSource& source, const SFXElement& element) {
    tween::Kill(&source);
    source.SetClip(RandomClip(element));
    source.SetLoop(true);
    source.SetVolume(element.volume);
}

// The setter keeps a reference to the source, which must therefore outlive the tween.
Tween RampVolume(AudioSource& source, float from, float to, float seconds) {
    tween::Kill(&source);
    source.SetVolume(from);
    const auto setVolume = [&source](float volume) { source.SetVolume(volume); };
    return tween::Value(&source, from, to, seconds, setVolume).Ease(Ease::Linear);
}

}  // namespace

void AudioSourceManager::Describe(Fields& fields) {
    fields("gamePlaySource", gamePlaySource)("mainMusicSource", mainMusicSource)("ambienceSource", ambienceSource);
    fields("secondaryMusicSource", secondaryMusicSource)("soundList", soundList);
}

void AudioSourceManager::Initialize() {
    // The elements are copied, so later changes to the assets are not heard until this runs again.
    for (const Asset<SFXDataSO>& sound : soundList) soundDictionary[sound->audio.sfxType] = sound->audio;
}

void AudioSourceManager::PlaySFX(SFXType type) {
    if (const SFXElement* element = Lookup(type)) PlayFromSFXData(element, gamePlaySource.Get());
}

void AudioSourceManager::PlayFromSFXData(const SFXElement* element, AudioSource* source) {
    if (!element || !source) {
        Log::Warning("SFXData or AudioSource is null.");
        return;
    }
    if (!element->clips.empty()) source->PlayOneShot(RandomClip(*element), element->volume);
}

void AudioSourceManager::PlayAmbience() {
    const SFXElement* ambience = Lookup(SFXType::ambience);
    if (!ambience) return;
    PrepareLoop(*ambienceSource, *ambience);
    if (!ambienceSource->IsPlaying()) ambienceSource->Play();
}

void AudioSourceManager::StopAmbience() {
    ambienceSource->Stop();
    // `PlayAmbience` puts the volume back from the table through `PrepareLoop`.
    ambienceSource->SetVolume(0);
}

void AudioSourceManager::PlayMainMusic(std::optional<Vec3> place) {
    const SFXElement* music = Lookup(SFXType::music);
    if (!music) return;

    StopSecondaryMusic();
    if (mainMusicSource->IsPlaying()) return;
    // With no tune for this place and sea, the source keeps the clip it already has.
    if (const Asset<AudioClip>* clip = MusicAt(*music, place)) mainMusicSource->SetClip(*clip);

    FadeIn(*mainMusicSource, music->volume, kMusicFadeSeconds);
    mainMusicSource->SetLoop(true);
    mainMusicSource->Play();
}

// Meant to be called again and again: it returns at once unless the tune has to change. The change
// takes 2 s, one to fade out and one to fade in, and calls made meanwhile are turned away by the
// tween check.
void AudioSourceManager::FollowAreaMusic(Vec3 place) {
    const SFXElement* music = Lookup(SFXType::music);
    // A fade under way, the ride's or a change's, has the music in hand.
    if (!music || !mainMusicSource->IsPlaying() || tween::IsTweening(mainMusicSource.Get())) return;
    const Asset<AudioClip>* clip = MusicAt(*music, place);
    if (!clip || *clip == mainMusicSource->Clip()) return;

    // Copied, because the pointer may lead into an `AreaMusic` and the completion runs a second
    // later.
    const Asset<AudioClip> next = *clip;
    AudioSource& source = *mainMusicSource;
    RampVolume(source, source.Volume(), 0, kMusicFadeSeconds).OnComplete([&source, next, volume = music->volume] {
        source.SetClip(next);
        source.SetLoop(true);
        source.Play();
        FadeIn(source, volume, kMusicFadeSeconds);
    });
}

// Levels count from 1 and clips from 0, so level 2 takes `clips[1]`, and a level beyond the list
// gives null. Among areas in reach the nearest wins: one 10 away with a reach of 30 beats one 5
// away with a reach of 4, which is not in reach at all.
const Asset<AudioClip>* AudioSourceManager::MusicAt(const SFXElement& music, std::optional<Vec3> place) const {
    const int sea = LevelSystem::CurrentLevelNoStatic() - 1;
    const Asset<AudioClip>* chosen = sea >= 0 && sea < std::ssize(music.clips) ? &music.clips[sea] : nullptr;
    if (!place) return chosen;
    float nearest = std::numeric_limits<float>::max();
    for (const AreaMusic* area : FindAllInScenes<AreaMusic>()) {
        const float distance = FlatDistance(*place, area->GetTransform().Position());
        if (!area->Clip() || distance >= area->Reach() || distance >= nearest) continue;
        nearest = distance;
        chosen = &area->Clip();
    }
    return chosen;
}

void AudioSourceManager::PlaySecondaryMusic(ZoneTypes zone) {
    // Comes before the lookup, so the main music ends even when the zone has no clip.
    StopMusic();
    const SFXElement* music = Lookup(MusicOf(zone));
    if (!music) return;
    PrepareLoop(*secondaryMusicSource, *music);
    // Each sea has a boss loop of its own, listed in the order of the seas.
    const int sea = LevelSystem::CurrentLevelNoStatic() - 1;
    // Replaces the random pick of `PrepareLoop`. With two boss clips, level 3 gives `sea` 2, which
    // is out of range, and the random pick stays.
    if (zone == ZoneTypes::Boss && sea >= 0 && sea < std::ssize(music->clips)) {
        secondaryMusicSource->SetClip(music->clips[sea]);
    }
    secondaryMusicSource->Play();
}

// Fades both sources, so it need not know which of them is playing.
void AudioSourceManager::OnSubmarineRun() {
    if (!Lookup(SFXType::music)) return;
    FadeOut(*secondaryMusicSource, kMusicFadeSeconds);
    FadeOut(*mainMusicSource, kMusicFadeSeconds);
}

Tween AudioSourceManager::FadeIn(AudioSource& source, float targetVolume, float seconds) {
    return RampVolume(source, 0, targetVolume, seconds);
}

Tween AudioSourceManager::FadeOut(AudioSource& source, float seconds) {
    // Read before the ramp begins. A source that fades from 0.6 ends stopped with its volume at
    // 0.6 again, not silent for its next use.
    const float startVolume = source.Volume();
    return RampVolume(source, startVolume, 0, seconds).OnComplete([&source, startVolume] {
        source.Stop();
        source.SetVolume(startVolume);
    });
}

const SFXElement* AudioSourceManager::Lookup(SFXType type) const {
    const auto found = soundDictionary.find(type);
    return found == soundDictionary.end() || found->second.clips.empty() ? nullptr : &found->second;
}

}  // namespace zarv
