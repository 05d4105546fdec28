#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace zarv {
namespace {

constexpr int kEars = 2;
constexpr int kChannels = 32;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;
constexpr float kLowestPitch = 0.1f;
/// The mix is untouched up to this level, and bends smoothly toward full scale above it.
constexpr float kLimiterKnee = 0.7f;

/// Runs on the mixer's thread, so that many sounds at once never clip.
void Limit(void*, Uint8* bytes, int size) {
    constexpr float kHeadroom = 1 - kLimiterKnee;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        const float excess = std::abs(sample) - kLimiterKnee;
        if (excess > 0) sample = std::copysign(kLimiterKnee + kHeadroom * excess / (excess + kHeadroom), sample);
    }
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card ALSA's library prints a page of complaints; the failure to open says enough.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreComplaint));
    // Never unloaded, or the library would forget its handler.
    static void* const library = SDL_LoadObject("libasound.so.2");
    void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<SetHandler>(setHandler)(&IgnoreComplaint);
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

class AudioChannel {
public:
    explicit AudioChannel(std::shared_ptr<const Waveform> samples) : samples(std::move(samples)) {
        // The mixer only reads the samples, though its interface does not say so.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<Vec2*>(this->samples->data()));
        chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(this->samples->size() * sizeof(Vec2)));
    }
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel() { Mix_FreeChunk(chunk); }

    std::shared_ptr<const Waveform> samples;
    Mix_Chunk* chunk = nullptr;
    int number = 0;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (current) throw InvalidOperationError("the audio device is open already");
    SilenceAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kEars, kBufferSamples, nullptr, 0) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, nullptr);
    current = new AudioDevice();
    return std::unique_ptr<AudioDevice>(current);
}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    current = nullptr;
}

bool AudioDevice::Prepare(const std::shared_ptr<AudioClip>& clip) {
    return SamplesOf(clip, std::launch::async).wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AudioChannel> AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch,
                                                 bool loop) {
    if (!loop) pitch *= std::exp2(random.Range(-clip->pitchSpread, clip->pitchSpread) / 12);
    std::shared_ptr<const Waveform> samples = SamplesOf(clip, std::launch::deferred).get();
    if (pitch != 1) samples = std::make_shared<const Waveform>(Repitch(*samples, std::max(pitch, kLowestPitch)));

    auto channel = std::make_shared<AudioChannel>(std::move(samples));
    SetVolume(*channel, volume);
    channel->number = Mix_PlayChannel(kEveryChannel, channel->chunk, loop ? kForever : 0);
    if (channel->number < 0) return nullptr;
    if (paused) Mix_Pause(channel->number);
    return channel;
}

bool AudioDevice::IsSounding(const AudioChannel& channel) const {
    return Mix_Playing(channel.number) != 0 && Mix_GetChunk(channel.number) == channel.chunk;
}

void AudioDevice::SetVolume(const AudioChannel& channel, float volume) {
    Mix_VolumeChunk(channel.chunk, MixerVolume(volume));
}

void AudioDevice::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    if (paused) {
        Mix_Pause(kEveryChannel);
    } else {
        Mix_Resume(kEveryChannel);
    }
}

const AudioDevice::Samples& AudioDevice::SamplesOf(const std::shared_ptr<AudioClip>& clip, std::launch policy) {
    Samples& samples = synthesized[clip];
    if (!samples.valid()) {
        samples = std::async(policy, [clip] { return std::make_shared<const Waveform>(Synthesize(*clip)); }).share();
    }
    return samples;
}

}  // namespace zarv
