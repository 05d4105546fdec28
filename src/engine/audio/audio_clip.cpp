/*
 * Turns the written form of a sound into numbers: note names become hertz, lines of notes a timed
 * phrase, and tempo, echo and reverb seconds. `ReadNotes` is the one parser, which both validation
 * and `Length` go through. The divisions and logarithms behind `Length` rely on the limits that
 * the `Validate` methods set.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/strings.h"

namespace zarv {
namespace {

constexpr float kConcertPitch = 440;
constexpr int kSemitonesInOctave = 12;
/// Concert A, counted in semitones from C0.
constexpr int kConcertA = 57;
/// The time in which the room's answer falls to about a third.
constexpr float kReverbDecaySeconds = 0.18f;
/// An echo this faint is no longer heard.
constexpr float kFaintestEcho = 0.005f;

// A letter's place in `kScale` is its semitone above C, the dots standing for the notes between.
// "Bb5" is 11 - 1 + 5 * 12 = 70, which is 13 above concert A, or about 932 Hz.
float PitchOf(std::string_view name) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) && name[0] >= 'A' && name[0] <= 'G' &&
                            name.back() >= '0' && name.back() <= '8';
    if (!wellFormed) throw ContentError(fmt::format("\"{}\" is not a note", name));

    const int semitone =
        static_cast<int>(kScale.find(name[0])) + sharp - flat + (name.back() - '0') * kSemitonesInOctave;
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertA) / kSemitonesInOctave);
}

}  // namespace

void SoundVoice::Describe(Fields& fields) {
    fields("timbre", timbre)("notes", notes)("step", step)("start", start)("gain", gain)("pan", pan);
    fields("attack", attack)("decay", decay)("release", release)("glide", glide);
    fields("vibrato", vibrato)("tremolo", tremolo);
}

void SoundVoice::Validate() const {
    if (step <= 0 || attack <= 0 || release <= 0) throw ContentError("step, attack and release must be above 0");
    if (start < 0) throw ContentError("start cannot be negative");
    // Reading the notes also throws on a malformed one, so a bad name is caught here too.
    if (ReadNotes().notes.empty()) throw ContentError("a voice needs at least one note");
}

SoundVoice::Phrase SoundVoice::ReadNotes() const {
    Phrase phrase;
    for (const std::string& word : Split(Join(notes, " "), ' ')) {
        if (word.empty() || word == "|") continue;
        if (word == "-") {
            for (Note& note : phrase.notes) {
                // Holds only the notes that end right here, a whole chord if need be. After a rest
                // "-" lengthens nothing, yet still counts as a step: in "C4 - . -" the C4 lasts 2
                // steps of 4.
                if (note.start + note.length == phrase.steps) ++note.length;
            }
        } else if (word != ".") {
            for (const std::string& name : Split(word, '+')) phrase.notes.push_back({PitchOf(name), phrase.steps});
        }
        ++phrase.steps;
    }
    return phrase;
}

void SoundEcho::Describe(Fields& fields) {
    fields("delay", delay)("feedback", feedback);
}

void SoundEcho::Validate() const {
    // A feedback of 1 would make `RingSeconds` divide by log(1), which is 0.
    if (delay < 0 || feedback < 0 || feedback >= 1) throw ContentError("an echo must come later and die away");
}

void AudioClip::Describe(Fields& fields) {
    fields("voices", voices)("tempo", tempo)("loopBeats", loopBeats)("peak", peak)("pitchSpread", pitchSpread);
    fields("echo", echo)("reverb", reverb);
}

void AudioClip::Validate() const {
    if (voices.empty()) throw ContentError("a sound needs at least one voice");
    if (tempo <= 0) throw ContentError("tempo must be above 0");
    if (peak <= 0 || peak > 1) throw ContentError("peak must be above 0 and at most 1");
}

float AudioClip::Length() const {
    if (IsLoop()) return loopBeats * BeatSeconds();
    float longest = 0;
    for (const SoundVoice& voice : voices) {
        // Rests count too. At tempo 120, a start of 1 and four steps of 0.5 make 3 beats, so 1.5
        // seconds before the release.
        const float beats = voice.start + voice.step * static_cast<float>(voice.ReadNotes().steps);
        longest = std::max(longest, beats * BeatSeconds() + voice.release);
    }
    return longest + RingSeconds();
}

float AudioClip::RingSeconds() const {
    // Solves feedback^n = `kFaintestEcho` for n: a feedback of 0.5 takes about 7.6 repeats.
    const float repeats = echo.feedback > 0 ? std::log(kFaintestEcho) / std::log(echo.feedback) : 0;
    // At or below the threshold the logarithm would be zero, negative or infinite, so such a faint
    // room adds no time.
    const float roomSeconds = reverb > kFaintestEcho ? kReverbDecaySeconds * std::log(reverb / kFaintestEcho) : 0;
    return repeats * echo.delay * BeatSeconds() + roomSeconds;
}

}  // namespace zarv
