#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "platform/haptics/haptic_preset.h"

namespace zarv {

struct HapticPulse {
    /// From the start of the pattern.
    int atMilliseconds = 0;
    int milliseconds = 0;
    /// From 0 to 1.
    float strength = 0;
};

/// Whatever makes the device shake.
class HapticMotor {
public:
    virtual ~HapticMotor() = default;

    /// Replaces the pattern that is playing. The pulses stay valid for good.
    virtual void Play(std::span<const HapticPulse> pattern) = 0;
};

/// Ready-made patterns of vibration. They play on the motor that the host has fitted, if any.
class Haptics {
public:
    static void Play(HapticPreset preset);
    /// Null removes the motor, which its owner must do before destroying it.
    static void SetMotor(HapticMotor* value) { motor = value; }
    /// Raised for each preset that is played, with a motor or without.
    static Event<HapticPreset>& OnPlayed() { return *onPlayed; }

private:
    /// The host owns the motor, which outlives the application and so is not part of its static state.
    static inline HapticMotor* motor = nullptr;
    static inline Static<Event<HapticPreset>> onPlayed;
};

}  // namespace zarv
