#pragma once

#include <optional>

#include "engine/input/finger.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/r_behaviour.h"
#include "game/player/camera/cam_system.h"
#include "game/player/controller/steering.h"

namespace zarv {

ZARV_ENUM(JoyStickDirection, Both, Horizontal, Vertical);

/// The two parts of the joystick on screen. The handle lies inside the background.
class JoystickProps : public Component {
public:
    void Describe(Fields& fields) override { fields("background", background)("handle", handle); }

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
};

/// The floating joystick: it appears under the first finger that comes down on open water, and follows that one alone.
class JoystickSystem : public RBehaviour, public ISteering {
public:
    void Describe(Fields& fields) override;
    void Construct(CamSystem& cameras);
    void OnEnable() override;
    void OnDisable() override;

    Vec2 GetInput() const override { return input; }
    bool IsControlling() const { return myFinger.has_value(); }
    RectTransform& Background() const { return *joystickProps->background; }
    RectTransform& Handle() const { return *joystickProps->handle; }

private:
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void Release();

    JoyStickDirection joystickDirection = JoyStickDirection::Both;
    /// For a HUD that has no joystick of its own.
    Template joystickPrefab;
    /// How far the handle travels, as a share of the background's radius.
    float handleLimit = 1;

    Ref<ScreenCanvas> canvas;
    Ref<JoystickProps> joystickProps;
    std::optional<int> myFinger;
    /// The screen point at which that finger came down.
    Vec2 joyPosition{0};
    Vec2 input{0};
    bool wasEverTouched = false;
};

}  // namespace zarv
