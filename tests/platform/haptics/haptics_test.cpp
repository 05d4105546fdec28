/*
 * Plays the haptic presets into a motor that records their patterns, then checks how many arrived
 * and that their pulses are in order.
 */
#include "platform/haptics/haptics.h"

#include "support/engine_test.h"

namespace zarv {
namespace {

struct RecordingMotor : HapticMotor {
    void Play(std::span<const HapticPulse> pattern) override { patterns.push_back(pattern); }

    // Spans own no pulses, so the pulses must outlive the Play call: the test reads them
    // afterwards.
    std::vector<std::span<const HapticPulse>> patterns;
};

using HapticsTest = EngineTest;

TEST_F(HapticsTest, EveryPresetButNoneReachesTheMotorAsPulsesThatDoNotOverlap) {
    RecordingMotor motor;
    Haptics::SetMotor(&motor);
    for (HapticPreset preset : EnumValues<HapticPreset>()) Haptics::Play(preset);
    // With the motor detached, the Success played next must not add to the count.
    Haptics::SetMotor(nullptr);
    Haptics::Play(HapticPreset::Success);

    EXPECT_EQ(motor.patterns.size(), EnumValues<HapticPreset>().size() - 1);
    for (std::span<const HapticPulse> pattern : motor.patterns) {
        int freeFrom = 0;
        for (const HapticPulse& pulse : pattern) {
            // A pulse at 0 lasting 20 ms allows the next from 20 on.
            EXPECT_GE(pulse.atMilliseconds, freeFrom);
            freeFrom = pulse.atMilliseconds + pulse.milliseconds;
        }
    }
}

}  // namespace
}  // namespace zarv
