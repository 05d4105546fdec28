/*
 * Keeps a clip's timing apart from its sound. `Play` sets an end time, which `IsPlaying` reads
 * with or without a device, and marks the clip as awaiting samples; `OnLateUpdate` then retries
 * until the device has them. One-shots go straight to the device and are swept once they fall
 * silent.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/scene/bound_call.h"

namespace zarv {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("playOnEnable", playOnEnable);
}

void AudioSource::DescribeOperations(Operations& operations) {
    operations("Play", this, &AudioSource::Play)("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
    const AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    SoundClipIfReady();
    std::erase_if(oneShots, [device](const OneShot& shot) { return !device->IsSounding(*shot.channel); });
}

void AudioSource::Play() {
    if (!clip) return;
    StopClip();
    // Counted from this call, not from the first audible sample: a clip of 2 seconds at pitch 2
    // ends after 1. A loop ends only through `StopClip`.
    playingUntil = loop ? std::numeric_limits<double>::infinity() : Time::Now(Clock::Unscaled) + clip->Length() / pitch;
    awaitsSamples = true;
    SoundClipIfReady();
    OnPlayed.Invoke(clip);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& sound, float volumeScale) {
    if (!sound) return;
    if (AudioDevice* device = AudioDevice::Current()) {
        if (auto started = device->Start(sound.Shared(), volume * volumeScale, pitch, false)) {
            // The scale is kept so that `SetVolume` can work out the shot's level anew.
            oneShots.push_back({std::move(started), volumeScale});
        }
    }
    OnPlayed.Invoke(sound);
}

void AudioSource::Stop() {
    StopClip();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return Time::Now(Clock::Unscaled) < playingUntil;
}

void AudioSource::SetClip(const Asset<AudioClip>& value) {
    if (value == clip) return;
    StopClip();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    if (channel) device->SetVolume(*channel, volume);
    for (const OneShot& shot : oneShots) device->SetVolume(*shot.channel, volume * shot.volumeScale);
}

void AudioSource::StopClip() {
    playingUntil = 0;
    // Left set, this would let the next late update start a clip that was stopped while it waited.
    awaitsSamples = false;
    channel.reset();
}

void AudioSource::SoundClipIfReady() {
    AudioDevice* device = AudioDevice::Current();
    if (!awaitsSamples || !device || !device->Prepare(clip.Shared())) return;
    channel = device->Start(clip.Shared(), volume, pitch, loop);
    // A loop that found every channel busy tries again next frame; a clip that plays once gives
    // up.
    awaitsSamples = loop && !channel;
}

}  // namespace zarv
