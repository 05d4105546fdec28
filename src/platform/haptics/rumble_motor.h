#pragma once

#include <cstdint>
#include <memory>

#include "platform/haptics/haptics.h"

namespace zarv {

/// The first device that can rumble, such as a phone's vibrator or a game pad. It serves `Haptics` while it lives.
class RumbleMotor final : public HapticMotor {
public:
    /// Null when nothing can rumble.
    static std::unique_ptr<RumbleMotor> Open();
    ~RumbleMotor() override;

    void Play(std::span<const HapticPulse> pattern) override;
    /// Starts the pulses that are due. The host calls it each frame.
    void Update();

private:
    struct Device;

    explicit RumbleMotor(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
    std::span<const HapticPulse> waiting;
    std::uint64_t startMilliseconds = 0;
};

}  // namespace zarv
