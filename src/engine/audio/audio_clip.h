#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace zarv {

/// `Round` is a warm sine, `Pad` a soft chorus, `Reed` a mild buzz. `Noise` is a wash around its note's pitch.
ZARV_ENUM(Timbre, Sine, Round, Marimba, Bell, Pluck, Pad, Reed, Noise);

/// One line of a sound's score. Its envelope is in seconds, whatever the tempo.
struct SoundVoice {
    struct Note {
        float hertz = 0;
        /// In steps.
        int start = 0;
        int length = 1;
    };
    struct Phrase {
        std::vector<Note> notes;
        int steps = 0;
    };

    Timbre timbre = Timbre::Sine;
    /// Lines of steps, read one after another: "C4", "F#3" or "Bb5" is a note, "C4+E4" a chord, "-" holds the step
    /// before and "." is a rest. A bar line, "|", is only for the eye.
    std::vector<std::string> notes;
    /// The length of a step, and the wait before the first, in beats.
    float step = 1;
    float start = 0;
    float gain = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
    float attack = 0.004f;
    /// The time in which a note falls to about a third; 0 sustains it.
    float decay = 0;
    /// How long a note rings on after its last step.
    float release = 0.04f;
    /// Semitones that each note slides over its length.
    float glide = 0;
    /// A rate in hertz, then a depth: in semitones for vibrato, from 0 to 1 for tremolo.
    Vec2 vibrato{0, 0};
    Vec2 tremolo{0, 0};

    void Describe(Fields& fields);
    void Validate() const;
    /// Throws on a step that is none of the above.
    Phrase ReadNotes() const;
};

struct SoundEcho {
    /// In beats.
    float delay = 0;
    /// How loud each repeat is against the one before.
    float feedback = 0;

    void Describe(Fields& fields);
    void Validate() const;
};

/// The recipe of a sound. It is only synthesised when a device is about to play it.
struct AudioClip {
    static constexpr std::string_view kFolder = "sounds";

    std::vector<SoundVoice> voices;
    /// In beats a minute; by default a beat is a second.
    float tempo = 60;
    /// Above 0, the clip is a seamless loop of that many beats, which each voice repeats to fill.
    float loopBeats = 0;
    /// The level of the loudest sample, up to 1.
    float peak = 0.5f;
    /// Each one-shot is detuned by up to this many semitones either way, so that repeats do not tire.
    float pitchSpread = 0;
    SoundEcho echo;
    /// How much room is mixed in, from 0 to 1.
    float reverb = 0;

    void Describe(Fields& fields);
    void Validate() const;

    bool IsLoop() const { return loopBeats > 0; }
    float BeatSeconds() const { return 60 / tempo; }
    /// In seconds. That of a one-shot includes its dying away.
    float Length() const;
    /// The seconds that echo and reverb need to fall silent.
    float RingSeconds() const;
};

}  // namespace zarv
