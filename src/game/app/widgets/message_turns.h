#pragma once

#include <deque>
#include <string>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// One message at a time. A screen that speaks to the player at length (the level-up, a quest hint) holds the turn
/// while it is shown; meanwhile the tutorial's line steps back and toasts wait in line, a repeated one merged with the
/// one before it. They come back, in order, when the last holder lets go.
class MessageTurns {
public:
    /// Whether some screen holds the turn.
    static bool IsHeld();
    /// Raised when the turn is taken and when it is let go.
    static Event<bool>& OnHeldChanged();

    static void Hold(const void* holder);
    static void Release(const void* holder);
};

/// Holds the turn while its object's view is shown; "HoldsMessages" in content.
class HoldsMessages : public RBehaviour {
public:
    void OnCreate() override;
    void OnDisable() override;

private:
    Ref<UiView> view;
};

/// Gives way to any holder of the turn: what is at and below its object fades out meanwhile, and back after.
class YieldsToMessages : public RBehaviour {
public:
    void OnCreate() override;

private:
    void Follow(bool held, float seconds);

    Ref<CanvasGroup> group;
    Tween fade;
};

/// What the toast has still to say, each once, in the order it was asked.
class WaitingToasts {
public:
    struct Toast {
        std::string text;
        bool shake = false;
    };

    /// False when the same words already wait last.
    bool Add(Toast toast);
    std::optional<Toast> Next();
    bool Empty() const { return toasts.empty(); }

private:
    std::deque<Toast> toasts;
};

}  // namespace zarv
