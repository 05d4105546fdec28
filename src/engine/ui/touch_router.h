#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace zarv {

/// Turns fingers into the presses, taps and drags of controls. A control has one finger at a time.
class TouchRouter final : public Tracked, public TouchOverlay {
public:
    /// Puts the application's router before the game's own listeners.
    static void Install();
    /// Whether a finger that came down at or below the object is still on the screen.
    static bool IsHeld(const Transform& node);

    bool OnFingerDown(const Finger& finger) override;
    /// Lets go of a finger that came down on a button in the world and then moved on as no tap does, so that it
    /// swims: those buttons stand where a thumb starts to steer.
    bool OnFingerUpdate(const Finger& finger) override;
    void OnFingerUp(const Finger& finger) override;

private:
    struct Touch {
        /// What the finger came down on, whether or not that answers.
        Ref<const Transform> origin;
        Ref<Control> pressed;
        Ref<Control> dragged;
    };

    bool IsTaken(const Control* control) const;
    Control* FindDragTaker(const Touch& touch, Vec2 movement) const;

    std::map<int, Touch> touches;
};

}  // namespace zarv
