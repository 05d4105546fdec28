#pragma once

#include <span>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/input/finger.h"

namespace zarv {

ZARV_ENUM(TouchPhase, Down, Move, Up, Cancel);
ZARV_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Enter, Escape, Left,
          Right, Up, Down, F1);

/// What lies over the game and hears of each finger first.
class TouchOverlay {
public:
    /// Returns whether the finger came down on the overlay.
    virtual bool OnFingerDown(const Finger& finger) = 0;
    /// Returns whether the overlay lets go of a finger that came down on it: from then on the game has it, as if it
    /// had come down on open ground where it started.
    virtual bool OnFingerUpdate(const Finger& finger) = 0;
    virtual void OnFingerUp(const Finger& finger) = 0;

protected:
    ~TouchOverlay() = default;
};

/// Fingers and keys. What the host reports takes effect at the start of the next frame, in the order it was reported.
class Input {
public:
    static inline Event<const Finger&> OnFingerDown;
    /// Every frame for each finger on the screen, moving or not.
    static inline Event<const Finger&> OnFingerUpdate;
    static inline Event<const Finger&> OnFingerUp;

    /// In the order in which they came down.
    static std::span<const Finger> Fingers();
    /// The pointer is the oldest finger. Its position, a screen point, stays where it was last.
    static bool PointerHeld() { return !Fingers().empty(); }
    static bool PointerWentDown();
    static Vec2 PointerPosition();

    static bool KeyHeld(Key key);
    /// True for the one frame in which the key was pressed.
    static bool KeyWentDown(Key key);

    /// For the host: `pixel` counts from the top left. A move or lift of a finger that is not down is ignored.
    static void ReportTouch(int fingerId, TouchPhase phase, Vec2 pixel);
    static void ReportKey(Key key, bool down);

    static void SetOverlay(Ref<TouchOverlay> overlay);
    static void BeginFrame();
    /// Lets go of every finger and key, as when the game is put away.
    static void ReleaseAll();
};

}  // namespace zarv
