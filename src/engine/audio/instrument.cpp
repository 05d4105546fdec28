/*
 * Renders one note of a voice as a single channel of samples. `PlayNote` works out a pitch for
 * each block, lets either the noise filter or a sum of partials add to a silent buffer, and shapes
 * the loudness last, over the finished mix. The buffer is a whole number of blocks, which each of
 * these loops relies on.
 */
#include "engine/audio/instrument.h"

#include <complex>

#include "engine/core/random.h"

namespace zarv {
namespace {

/// Pitch and loudness are worked out once for each block of this many samples.
constexpr std::size_t kBlock = 32;
/// Partials above this would only add harshness.
constexpr float kHighestHertz = 12000;
/// Gives a wash of noise about the loudness of a tone.
constexpr float kNoiseGain = 2.2f;

struct Partial {
    float ratio;
    float gain;
    /// How much faster than the note it dies away, per second.
    float damping = 0;
};

// Ratios slightly off a whole number beat against their neighbours: at 440 Hz, the pad's 1 and
// 1.004 lie 1.76 Hz apart, which is heard as a slow swell.
std::vector<Partial> PartialsOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Round: return {{1, 1}, {2, 0.3f, 2}, {3, 0.12f, 4}};
        case Timbre::Marimba: return {{1, 1}, {2, 0.08f, 6}, {4, 0.3f, 22}, {9.9f, 0.06f, 70}};
        case Timbre::Bell: return {{1, 1}, {2.003f, 0.28f, 2}, {3.01f, 0.1f, 5}, {5.43f, 0.08f, 14}};
        case Timbre::Pluck: return {{1, 1}, {2, 0.45f, 4}, {3, 0.22f, 9}, {4, 0.1f, 16}};
        case Timbre::Pad: return {{1, 0.7f}, {1.004f, 0.35f}, {1.997f, 0.2f}, {3.004f, 0.07f}};
        case Timbre::Reed: return {{1, 0.8f}, {2, 0.5f}, {3, 0.35f, 1}, {4, 0.2f, 2}, {5, 0.12f, 3}, {6, 0.07f, 4}};
        default: return {{1, 1}};
    }
}

float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

float Swing(float hertz, float seconds) {
    return std::sin(2 * kPi * hertz * seconds);
}

/// The pitch of each block.
std::vector<float> PitchCurve(const SoundVoice& voice, float hertz, float heldSeconds, std::size_t blocks) {
    std::vector<float> curve(blocks);
    for (std::size_t block = 0; block < blocks; ++block) {
        const float seconds = SecondsAt(block * kBlock);
        // The slide is complete when the held time ends, and stays there through the release. The
        // held time must be above 0, or the first block would divide 0 by 0.
        const float slide = voice.glide * Clamp01(seconds / heldSeconds);
        // Halfway through a glide of 12 semitones the exponent is 6 / 12, so 440 Hz has become
        // about 622.
        curve[block] = hertz * std::exp2((slide + voice.vibrato.y * Swing(voice.vibrato.x, seconds)) / 12);
    }
    return curve;
}

/// A sine is the shadow of a point going round a circle, which takes one multiplication for each sample.
void AddPartial(const Partial& partial, const std::vector<float>& pitches, std::vector<float>& samples) {
    // The loss for one sample; over a second it multiplies up to exp(-damping), so a damping of 2
    // leaves about 0.14.
    const double shrink = std::exp(-partial.damping / static_cast<double>(kSampleRate));
    // Starts on the real axis, where the imaginary part is 0, so the partial enters without a
    // click. The point carries over from block to block, so a new pitch changes its speed but
    // never makes the wave jump.
    std::complex<double> point = partial.gain;
    for (std::size_t block = 0; block < pitches.size(); ++block) {
        // Glide or vibrato can carry a partial past the limit that `PlayNote` checked only for the
        // note's starting pitch.
        const double hertz = std::min(pitches[block] * partial.ratio, kHighestHertz);
        const std::complex<double> turn = std::polar(shrink, 2 * kPi * hertz / kSampleRate);
        for (float& sample : std::span(samples).subspan(block * kBlock, kBlock)) {
            sample += static_cast<float>(point.imag());
            point *= turn;
        }
    }
}

/// White noise through a band-pass filter that follows the pitch, with its top smoothed off.
void AddNoise(const std::vector<float>& pitches, RandomStream& random, std::vector<float>& samples) {
    float low = 0;
    float band = 0;
    float smooth = 0;
    for (std::size_t block = 0; block < pitches.size(); ++block) {
        // The cap keeps the filter stable: from a tuning of about 1.24 its feedback would grow
        // without end.
        const float tuning = std::min(2 * kPi * pitches[block] / kSampleRate, 0.8f);
        // A lower pitch means a narrower band that lets less noise through, so it is raised more:
        // a tuning of 0.02 gives a gain of 11, and 0.5 gives 2.2.
        const float gain = kNoiseGain / std::sqrt(2 * tuning);
        for (float& sample : std::span(samples).subspan(block * kBlock, kBlock)) {
            low += tuning * band;
            band += tuning * (random.Range(-1.f, 1.f) - low - band);
            smooth += tuning * (band - smooth);
            sample += smooth * gain;
        }
    }
}

float LoudnessAt(const SoundVoice& voice, float seconds, float heldSeconds) {
    const float rise = glm::smoothstep(0.f, voice.attack, seconds);
    const float decay = voice.decay > 0 ? std::exp(-seconds / voice.decay) : 1;
    const float release = 1 - glm::smoothstep(heldSeconds, heldSeconds + voice.release, seconds);
    // Tremolo only ever lowers the level: a depth of 0.5 swings it between 1 and 0.5.
    const float tremolo = 1 - voice.tremolo.y * (1 + Swing(voice.tremolo.x, seconds)) / 2;
    return voice.gain * rise * decay * release * tremolo;
}

void ShapeLoudness(const SoundVoice& voice, float heldSeconds, std::vector<float>& samples) {
    float from = 0;
    for (std::size_t first = 0; first < samples.size(); first += kBlock) {
        // Loudness is worked out at the block's end and ramped to from the last one, as a jump
        // between blocks would be heard as a buzz.
        const float to = LoudnessAt(voice, SecondsAt(first + kBlock), heldSeconds);
        for (std::size_t index = 0; index < kBlock; ++index) {
            samples[first + index] *= Lerp(from, to, static_cast<float>(index) / kBlock);
        }
        from = to;
    }
}

}  // namespace

std::vector<float> PlayNote(const SoundVoice& voice, float hertz, float heldSeconds, RandomStream& random) {
    // Rounded up so that the release is never cut short; what lies beyond it is silent.
    const auto blocks = static_cast<std::size_t>(std::ceil((heldSeconds + voice.release) * kSampleRate / kBlock));
    const std::vector<float> pitches = PitchCurve(voice, hertz, heldSeconds, blocks);
    std::vector<float> samples(blocks * kBlock);
    if (voice.timbre == Timbre::Noise) {
        AddNoise(pitches, random, samples);
    } else {
        for (const Partial& partial : PartialsOf(voice.timbre)) {
            // Without this test a partial that starts too high would be held at the limit and
            // sound as a false tone. For a marimba note at 1500 Hz, the 9.9 partial would be 14850
            // Hz and is left out.
            if (hertz * partial.ratio < kHighestHertz) AddPartial(partial, pitches, samples);
        }
    }
    ShapeLoudness(voice, heldSeconds, samples);
    return samples;
}

}  // namespace zarv
