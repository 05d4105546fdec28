#include "platform/haptics/rumble_motor.h"

#include <SDL.h>

#include <utility>

namespace zarv {

struct RumbleMotor::Device {
    SDL_Haptic* haptic;
};

std::unique_ptr<RumbleMotor> RumbleMotor::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (!haptic) continue;
        if (SDL_HapticRumbleInit(haptic) == 0) {
            return std::unique_ptr<RumbleMotor>(new RumbleMotor(std::make_unique<Device>(Device{haptic})));
        }
        SDL_HapticClose(haptic);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

RumbleMotor::RumbleMotor(std::unique_ptr<Device> device) : device(std::move(device)) {
    Haptics::SetMotor(this);
}

RumbleMotor::~RumbleMotor() {
    Haptics::SetMotor(nullptr);
    SDL_HapticClose(device->haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void RumbleMotor::Play(std::span<const HapticPulse> pattern) {
    waiting = pattern;
    startMilliseconds = SDL_GetTicks64();
    Update();
}

void RumbleMotor::Update() {
    const std::uint64_t elapsed = SDL_GetTicks64() - startMilliseconds;
    while (!waiting.empty() && std::cmp_less_equal(waiting.front().atMilliseconds, elapsed)) {
        SDL_HapticRumblePlay(device->haptic, waiting.front().strength, waiting.front().milliseconds);
        waiting = waiting.subspan(1);
    }
}

}  // namespace zarv
