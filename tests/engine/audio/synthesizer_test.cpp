/*
 * Renders sounds to waveforms and measures the samples themselves. Pitch is judged by counting
 * upward zero crossings over a stretch of time, and a loop's seam by comparing how sharply the
 * wave bends there with how it bends nearby.
 */
#include "engine/audio/synthesizer.h"

#include "engine/scene/asset.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using SynthesizerTest = EngineTest;

// Each cycle crosses upward once, so over one second the count is the pitch in hertz. Only x is
// read, and a stretch of zeros counts nothing.
int RisingCrossings(const Waveform& waveform, float fromSeconds, float toSeconds) {
    int crossings = 0;
    for (int index = static_cast<int>(fromSeconds * kSampleRate); index + 1 < toSeconds * kSampleRate; ++index) {
        crossings += waveform[index].x < 0 && waveform[index + 1].x >= 0;
    }
    return crossings;
}

/// How sharply the wave bends at a sample, going round the loop. A click is a bend far beyond its neighbours'.
float BendAt(const Waveform& loop, int index) {
    const auto at = [&](int place) { return loop[(place + loop.size()) % loop.size()]; };
    return glm::length(at(index - 1) - 2.f * at(index) + at(index + 1));
}

TEST_F(SynthesizerTest, NotesHoldsAndRestsSoundAtTheirPitchAndTime) {
    // At 120 beats a minute each step here lasts half a second and the bar line takes no time: A4
    // is held to 1 s, the rest runs to 1.5, Bb3 to 2 and F#5 to 2.5.
    const Waveform waveform = Synthesize({.voices = {{.notes = {"A4 - | .", "Bb3 F#5"}}}, .tempo = 120});
    EXPECT_NEAR(RisingCrossings(waveform, 0, 1), 440, 1);
    EXPECT_EQ(RisingCrossings(waveform, 1.1f, 1.5f), 0);
    EXPECT_NEAR(RisingCrossings(waveform, 1.5f, 2), 233 / 2, 1);
    EXPECT_NEAR(RisingCrossings(waveform, 2.1f, 2.5f), 740 * 0.4, 1);
    EXPECT_NEAR(RisingCrossings(Repitch(waveform, 2), 0, 0.5f), 440, 1);
}

TEST_F(SynthesizerTest, BadNotesAreRefused) {
    for (const char* notes : {"H4", "C", "C#", "C44", "C4+", "c4", ". -"}) {
        EXPECT_THROW(SoundVoice{.notes = {notes}}.Validate(), ContentError) << notes;
    }
}

TEST_F(SynthesizerTest, NoShippedSoundClipsOrClicks) {
    int loops = 0;
    for (const std::string& file : Content::List("sounds")) {
        SCOPED_TRACE(file);
        const auto clip = Asset<AudioClip>::Load(std::filesystem::path(file).stem().string());
        const Waveform waveform = Synthesize(*clip);
        const auto isWithin = [](float level) {
            return [level](Vec2 sample) { return std::abs(sample.x) < level && std::abs(sample.y) < level; };
        };
        EXPECT_TRUE(std::ranges::all_of(waveform, isWithin(0.8f)));
        EXPECT_FALSE(std::ranges::all_of(waveform, isWithin(0.2f)));

        if (!clip->IsLoop()) {
            EXPECT_TRUE(isWithin(0.001f)(waveform.front()) && isWithin(0.001f)(waveform.back()));
            continue;
        }
        ++loops;
        float nearby = 0;
        // The bends at -1 and 0 are the two that reach across the seam, so the yardstick starts
        // three samples away on either side.
        for (int distance = 3; distance < 200; ++distance) {
            nearby = std::max({nearby, BendAt(waveform, distance), BendAt(waveform, -distance)});
        }
        EXPECT_LE(std::max(BendAt(waveform, -1), BendAt(waveform, 0)), 1.5f * nearby);
        for (const SoundVoice& voice : clip->voices) {
            // The loop must hold whole passes of each line: 16 beats at a step of 0.5 are 32
            // steps, which a line of 8 fills four times but one of 12 does not.
            const auto steps = std::lround(clip->loopBeats / voice.step);
            EXPECT_EQ(steps % voice.ReadNotes().steps, 0) << "a line is cut off by the seam";
        }
    }
    EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace zarv
