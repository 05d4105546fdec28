#pragma once

#include "engine/camera/virtual_camera.h"

namespace zarv {

/// Moves the `Camera` on its object to the live virtual camera, blending when another takes over, and shakes it.
class CameraRig : public Component {
public:
    /// The frame's camera step, after the late updates.
    static void AdvanceAll();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    VirtualCamera* LiveCamera() const { return live.Get(); }
    bool IsBlending() const { return blend.has_value(); }
    /// Ends the blend and the damping: the next frame shows the live camera's exact shot.
    void Cut();

private:
    struct Blend {
        /// While it lives, the blend starts from where this camera would be; otherwise from `from` as it was left.
        Ref<VirtualCamera> outgoing;
        View from;
        float seconds = 0;
        float elapsed = 0;
    };

    void Advance(float seconds);
    void SwitchTo(VirtualCamera& next);
    View Blended(const View& target, float seconds);

    float blendSeconds = 1;
    Ref<VirtualCamera> live;
    std::optional<Blend> blend;
    /// What was shown last, without its shake.
    std::optional<View> shown;
};

}  // namespace zarv
