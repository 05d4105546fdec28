#include "engine/audio/audio_device.h"

#include <SDL_mixer.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/sdl_library.h"
#include "engine/core/shared_library.h"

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
    SetHandler setHandler = nullptr;
    try {
        // Never unloaded, or the library would forget its handler.
        SharedLibrary("libasound.so.2").Resolve("snd_lib_error_set_handler", setHandler);
    } catch (const LibraryError&) {
        return;  // Without ALSA's library there is nobody to complain.
    }
    setHandler(&IgnoreComplaint);
}

/// The mixer's library, loaded the first time the game opens its sound, so that a run that never does (the tests, the
/// benches, a machine with no sound card) maps none of its decoders and their dependencies.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

/// The mixer's functions that the device uses, resolved once.
struct Mixer {
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_SetPostMix) setPostMix;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_VolumeChunk) volumeChunk;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_GetChunk) getChunk;
};

/// Null when the mixer, SDL or one of their functions is missing, with the reason in `error`. Tried once: a machine
/// without them plays without sound for the whole run.
const Mixer* LoadMixer(std::string& error) {
    struct Loaded {
        Mixer mixer{};
        std::string error;
        bool complete = false;
    };
    static const Loaded loaded = [] {
        Loaded result;
        try {
            const SharedLibrary library(kMixerLibrary);
            Mixer& mixer = result.mixer;
            library.Resolve("Mix_OpenAudioDevice", mixer.openAudioDevice);
            library.Resolve("Mix_AllocateChannels", mixer.allocateChannels);
            library.Resolve("Mix_SetPostMix", mixer.setPostMix);
            library.Resolve("Mix_CloseAudio", mixer.closeAudio);
            library.Resolve("Mix_QuickLoad_RAW", mixer.quickLoadRaw);
            library.Resolve("Mix_FreeChunk", mixer.freeChunk);
            library.Resolve("Mix_PlayChannel", mixer.playChannel);
            library.Resolve("Mix_VolumeChunk", mixer.volumeChunk);
            library.Resolve("Mix_Pause", mixer.pause);
            library.Resolve("Mix_Resume", mixer.resume);
            library.Resolve("Mix_Playing", mixer.playing);
            library.Resolve("Mix_GetChunk", mixer.getChunk);
            // The device underneath is SDL's own.
            Sdl();
            result.complete = true;
        } catch (const LibraryError& missing) {
            result.error = missing.what();
        }
        return result;
    }();
    error = loaded.error;
    return loaded.complete ? &loaded.mixer : nullptr;
}

/// Set by the first open that loads the mixer; every chunk and channel belongs to an open device, so after it.
const Mixer* mix = nullptr;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

class AudioChannel {
public:
    explicit AudioChannel(std::shared_ptr<const Waveform> samples) : samples(std::move(samples)) {
        // The mixer only reads the samples, though its interface does not say so.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<Vec2*>(this->samples->data()));
        chunk = mix->quickLoadRaw(bytes, static_cast<Uint32>(this->samples->size() * sizeof(Vec2)));
    }
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel() { mix->freeChunk(chunk); }

    std::shared_ptr<const Waveform> samples;
    Mix_Chunk* chunk = nullptr;
    int number = 0;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (current) throw InvalidOperationError("the audio device is open already");
    std::string missing;
    mix = LoadMixer(missing);
    if (!mix) {
        Log::Info("Playing without sound: {}", missing);
        return nullptr;
    }
    SilenceAlsa();
    const bool hasDriver = Sdl().InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || mix->openAudioDevice(kSampleRate, AUDIO_F32SYS, kEars, kBufferSamples, nullptr, 0) != 0) {
        Log::Info("Playing without sound: {}", Sdl().GetError());
        if (hasDriver) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->allocateChannels(kChannels);
    mix->setPostMix(Limit, nullptr);
    current = new AudioDevice();
    return std::unique_ptr<AudioDevice>(current);
}

AudioDevice::~AudioDevice() {
    mix->closeAudio();
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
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
    channel->number = mix->playChannel(kEveryChannel, channel->chunk, loop ? kForever : 0);
    if (channel->number < 0) return nullptr;
    if (paused) mix->pause(channel->number);
    return channel;
}

bool AudioDevice::IsSounding(const AudioChannel& channel) const {
    return mix->playing(channel.number) != 0 && mix->getChunk(channel.number) == channel.chunk;
}

void AudioDevice::SetVolume(const AudioChannel& channel, float volume) {
    mix->volumeChunk(channel.chunk, MixerVolume(volume));
}

void AudioDevice::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    if (paused) {
        mix->pause(kEveryChannel);
    } else {
        mix->resume(kEveryChannel);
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
