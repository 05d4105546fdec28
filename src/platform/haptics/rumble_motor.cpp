/*
 * Plays pulse patterns through SDL's simple rumble. Open finds a device, and the object registers
 * itself with Haptics until it is destroyed. Play stores the pattern and its start time, and
 * Update starts the pulses that have come due, so their timing is only as fine as the calls to
 * Update.
 */
#include "platform/haptics/rumble_motor.h"

#include <utility>

#include "engine/core/sdl_library.h"

namespace zarv {

struct RumbleMotor::Device {
    SDL_Haptic* haptic;
};

std::unique_ptr<RumbleMotor> RumbleMotor::Open() {
    if (Sdl().InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < Sdl().NumHaptics(); ++index) {
        SDL_Haptic* haptic = Sdl().HapticOpen(index);
        if (!haptic) continue;
        if (Sdl().HapticRumbleInit(haptic) == 0) {
            return std::unique_ptr<RumbleMotor>(new RumbleMotor(std::make_unique<Device>(Device{haptic})));
        }
        Sdl().HapticClose(haptic);
    }
    // Balances the successful start above; when a motor is returned, its destructor does this
    // instead.
    Sdl().QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

RumbleMotor::RumbleMotor(std::unique_ptr<Device> device) : device(std::move(device)) {
    Haptics::SetMotor(this);
}

RumbleMotor::~RumbleMotor() {
    // Unregistered first, so that Haptics no longer points here once the device is closed.
    Haptics::SetMotor(nullptr);
    Sdl().HapticClose(device->haptic);
    Sdl().QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleMotor::Play(std::span<const HapticPulse> pattern) {
    waiting = pattern;
    startMilliseconds = Sdl().GetTicks64();
    Update();
}

void RumbleMotor::Update() {
    const std::uint64_t elapsed = Sdl().GetTicks64() - startMilliseconds;
    // At 115 ms, a pulse due at 110 starts and one due at 220 keeps waiting.
    while (!waiting.empty() && std::cmp_less_equal(waiting.front().atMilliseconds, elapsed)) {
        Sdl().HapticRumblePlay(device->haptic, waiting.front().strength, waiting.front().milliseconds);
        waiting = waiting.subspan(1);
    }
}

}  // namespace zarv
