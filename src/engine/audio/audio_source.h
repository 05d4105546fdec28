#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace zarv {

class AudioChannel;

/// Plays one clip of its own, and any number of one-shots over it. It answers the same with and without a device.
/// Switching it off stops everything it plays.
class AudioSource : public Component {
public:
    /// Raised for each clip and one-shot that the source starts, audible or not.
    Event<const Asset<AudioClip>&> OnPlayed;

    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    /// Starts the clip from its beginning; without one it does nothing.
    void Play();
    /// Plays a sound once, at this share of the source's volume.
    void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the source's own clip is playing.
    bool IsPlaying() const;

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip than the one that is playing stops that one.
    void SetClip(const Asset<AudioClip>& value);
    float Volume() const { return volume; }
    /// Held to 0..1.
    void SetVolume(float value);
    /// Looping and pitch apply to what is started afterwards.
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }

private:
    struct OneShot {
        std::shared_ptr<AudioChannel> channel;
        float volumeScale = 1;
    };

    void StopClip();
    /// Music takes a moment to synthesise. It comes in when it is ready, and the frame never waits for it.
    void SoundClipIfReady();

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    /// On the unscaled clock.
    double playingUntil = 0;
    bool awaitsSamples = false;
    std::shared_ptr<AudioChannel> channel;
    std::vector<OneShot> oneShots;
};

}  // namespace zarv
