#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/audio/synthesizer.h"
#include "engine/core/random.h"

namespace zarv {

/// A sound that is being played. It stops when it is dropped.
class AudioChannel;

/// The machine's sound output. The host that owns a window opens it; without one, sources keep time in silence.
class AudioDevice {
public:
    /// Null, with a line in the log, when the machine has no output. At most one is open at a time.
    static std::unique_ptr<AudioDevice> Open();
    static AudioDevice* Current() { return current; }

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Whether the clip can start without a wait. The first call sets about synthesising it on another thread.
    bool Prepare(const std::shared_ptr<AudioClip>& clip);
    /// Waits for the clip's samples if need be. Null when every channel is busy.
    std::shared_ptr<AudioChannel> Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop);
    bool IsSounding(const AudioChannel& channel) const;
    void SetVolume(const AudioChannel& channel, float volume);
    /// Holds every sound where it is, as while the window is hidden.
    void SetPaused(bool value);

private:
    using Samples = std::shared_future<std::shared_ptr<const Waveform>>;

    AudioDevice() = default;

    const Samples& SamplesOf(const std::shared_ptr<AudioClip>& clip, std::launch policy);

    /// The host owns the device, which outlives the application and so is not part of its static state.
    static inline AudioDevice* current = nullptr;

    std::map<std::shared_ptr<AudioClip>, Samples> synthesized;
    /// Apart from the game's source, so that the game runs the same with and without sound.
    RandomStream random;
    bool paused = false;
};

}  // namespace zarv
