#pragma once

#include <vector>

#include "game/app/bridges/feedback.h"
#include "game/hud/feedback/audio_source_manager.h"
#include "game/hud/feedback/camera_shake.h"
#include "game/persistence/repositories/r_data_settings.h"

namespace zarv {

/// Answers the requests that features make through `Feedback`. The settings are read anew for each; shakes have none.
class FeedbackSystem : public RBehaviour, public IFeedback {
public:
    void Construct(RDataSettings& dataSettings);
    void OnStart() override { ApplySettings(); }

    void PlaySFX(SFXType type) override;
    /// Dropped when it comes hard on the heels of the last one.
    void Haptic(HapticPreset preset) override;
    /// Dropped while the last shake, of whatever strength, is still running.
    void CameraShake(ShakeType type) override;
    void PlayMainMusic() override;
    void PlaySecondaryMusic(ZoneTypes zone) override;

private:
    bool IsOn(SettingsItemType setting) const { return settings->GetToggleSetting(setting); }
    /// Warns when there is no manager.
    bool CanPlay(SettingsItemType setting) const;
    void FollowAreaMusic();
    void ApplySettings();
    void OnSubmarineRun();

    Ref<RDataSettings> settings;
    Ref<AudioSourceManager> audioManager;
    std::vector<Ref<CameraShakeObject>> shakeObjects;
    /// On the scaled clock.
    double nextShakeTime = 0;
    double nextVibrationTime = 0;
};

}  // namespace zarv
