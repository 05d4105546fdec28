#pragma once

#include "engine/core/ref.h"
#include "game/vocabulary/haptic_preset.h"
#include "game/vocabulary/sfx_type.h"
#include "game/vocabulary/shake_type.h"
#include "game/vocabulary/zone_types.h"

namespace zarv {

/// Plays what `Feedback` is asked for, as far as the player's settings allow.
class IFeedback {
public:
    virtual void PlaySFX(SFXType type) = 0;
    virtual void Haptic(HapticPreset preset) = 0;
    virtual void CameraShake(ShakeType type) = 0;
    virtual void PlayMainMusic() = 0;
    virtual void PlaySecondaryMusic(ZoneTypes zone) = 0;

protected:
    virtual ~IFeedback() = default;
};

/// Sounds, vibrations and shakes for any feature. Requests do nothing while no player of them is installed.
class Feedback {
public:
    static void Install(Ref<IFeedback> player);

    static void PlaySFX(SFXType type);
    static void Haptic(HapticPreset preset);
    static void CameraShake(ShakeType type);
    static void PlayMainMusic();
    static void PlaySecondaryMusic(ZoneTypes zone);
};

}  // namespace zarv
