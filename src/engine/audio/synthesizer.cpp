#include "engine/audio/synthesizer.h"

#include "engine/audio/instrument.h"
#include "engine/core/random.h"

namespace zarv {
namespace {

/// The room's walls, as delays that share no factor, in samples. The right ear's are a little longer.
constexpr std::array<std::size_t, 6> kReflections{1051, 1213, 1361, 1499, 1657, 1811};
constexpr std::array<std::size_t, 2> kDiffusers{521, 173};
constexpr std::size_t kEarOffset = 29;
constexpr float kReflectionFeedback = 0.8f;
/// The share of each reflection's treble that survives it.
constexpr float kReflectionBrightness = 0.55f;
constexpr float kDiffusion = 0.6f;
constexpr float kFadeOutSeconds = 0.02f;
/// A constant far below hearing. It keeps dying reflections out of the denormal range, where arithmetic crawls.
constexpr float kNoiseFloor = 1e-12f;

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

/// Adds a voice to the mix. In a loop it repeats, and what rings past the end carries on at the start.
void AddVoice(const AudioClip& clip, const SoundVoice& voice, RandomStream& random, Waveform& mix) {
    const SoundVoice::Phrase phrase = voice.ReadNotes();
    const double stepSeconds = static_cast<double>(voice.step) * clip.BeatSeconds();
    const int steps = clip.IsLoop() ? static_cast<int>(std::lround(clip.loopBeats / voice.step)) : phrase.steps;
    const float panAngle = (voice.pan + 1) * kPi / 4;
    const Vec2 ears(std::cos(panAngle), std::sin(panAngle));

    for (int first = 0; first < steps; first += phrase.steps) {
        for (const SoundVoice::Note& note : phrase.notes) {
            if (first + note.start >= steps) break;
            std::size_t place = SamplesIn(voice.start * clip.BeatSeconds() + (first + note.start) * stepSeconds);
            for (float sample : PlayNote(voice, note.hertz, static_cast<float>(note.length * stepSeconds), random)) {
                if (clip.IsLoop() && place >= mix.size()) place %= mix.size();
                if (place < mix.size()) mix[place++] += ears * sample;
            }
        }
    }
}

/// Each repeat comes from the other side.
void AddEcho(std::size_t delay, float feedback, Waveform& mix) {
    for (std::size_t index = delay; index < mix.size(); ++index) {
        mix[index] += Vec2(mix[index - delay].y, mix[index - delay].x) * feedback;
    }
}

/// What the room gives back to one ear.
std::vector<float> Reflect(const Waveform& mix, int ear) {
    std::vector<float> room(mix.size());
    for (std::size_t delay : kReflections) {
        std::vector<float> line(delay + ear * kEarOffset);
        float dulled = 0;
        for (std::size_t index = 0, slot = 0; index < mix.size();
             ++index, slot = slot + 1 < line.size() ? slot + 1 : 0) {
            room[index] += line[slot] / kReflections.size();
            dulled += (line[slot] - dulled) * kReflectionBrightness;
            line[slot] = mix[index][ear] + dulled * kReflectionFeedback + kNoiseFloor;
        }
    }
    for (std::size_t delay : kDiffusers) {
        std::vector<float> line(delay + ear * kEarOffset);
        for (std::size_t index = 0; index < room.size(); ++index) {
            float& held = line[index % line.size()];
            const float entering = room[index] + held * kDiffusion;
            room[index] = held - entering * kDiffusion;
            held = entering;
        }
    }
    return room;
}

void AddReverb(float amount, Waveform& mix) {
    for (int ear = 0; ear < 2; ++ear) {
        const std::vector<float> room = Reflect(mix, ear);
        for (std::size_t index = 0; index < mix.size(); ++index) mix[index][ear] += room[index] * amount;
    }
}

void FadeOutEnd(Waveform& mix) {
    const std::size_t length = std::min(SamplesIn(kFadeOutSeconds), mix.size());
    for (std::size_t back = 0; back < length; ++back) {
        mix[mix.size() - 1 - back] *= static_cast<float>(back) / static_cast<float>(length);
    }
}

/// Lays what lies beyond a loop's length over its start, which is where it will be heard.
void FoldIntoLoop(std::size_t length, Waveform& mix) {
    for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
    mix.resize(length);
}

void Normalize(float peak, Waveform& mix) {
    float loudest = 0;
    for (const Vec2& sample : mix) loudest = std::max({loudest, std::abs(sample.x), std::abs(sample.y)});
    if (loudest == 0) return;
    for (Vec2& sample : mix) sample *= peak / loudest;
}

}  // namespace

Waveform Synthesize(const AudioClip& clip) {
    const std::size_t length = std::max<std::size_t>(SamplesIn(clip.Length()), 1);
    Waveform mix(length, Vec2(0));
    RandomStream random;
    for (const SoundVoice& voice : clip.voices) AddVoice(clip, voice, random, mix);

    if (clip.IsLoop()) mix.resize(length + 2 * SamplesIn(clip.RingSeconds()), Vec2(0));
    if (clip.echo.feedback > 0) AddEcho(SamplesIn(clip.echo.delay * clip.BeatSeconds()), clip.echo.feedback, mix);
    if (clip.reverb > 0) AddReverb(clip.reverb, mix);
    if (clip.IsLoop()) {
        FoldIntoLoop(length, mix);
    } else {
        FadeOutEnd(mix);
    }
    Normalize(clip.peak, mix);
    return mix;
}

Waveform Repitch(const Waveform& waveform, float pitch) {
    Waveform result(static_cast<std::size_t>(static_cast<double>(waveform.size()) / pitch));
    for (std::size_t index = 0; index < result.size(); ++index) {
        const double place = static_cast<double>(index) * pitch;
        const auto before = static_cast<std::size_t>(place);
        const auto share = static_cast<float>(place - static_cast<double>(before));
        result[index] = Lerp(waveform[before], waveform[(before + 1) % waveform.size()], share);
    }
    return result;
}

}  // namespace zarv
