#pragma once

#include "engine/core/event.h"
#include "engine/ui/widget.h"

namespace zarv {

/// Every animation fades; `Pop` also springs, and the others slide in from that side.
ZARV_ENUM(ViewAnimation, None, Fade, Pop, FromTop, FromBottom, FromLeft, FromRight);

/// A part of the screen that is shown and hidden as one, in unscaled time. It takes no touches from the moment it
/// starts to hide. A hidden view's objects stay active, so that their components go on listening, unless
/// `deactivate` is set. The animation is only drawn: it leaves the transforms to the game.
class UiView final : public Widget {
public:
    /// When `Show` or `Hide` changes the view's course.
    Event<> OnShowStarted;
    Event<> OnHideStarted;
    /// When it has got there.
    Event<> OnShown;
    Event<> OnHidden;

    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnStart() override;

    /// Showing also switches the view's own object on.
    void Show() { Turn(true, false); }
    void Hide() { Turn(false, false); }
    void ShowInstantly() { Turn(true, true); }
    void HideInstantly() { Turn(false, true); }
    void SetShown(bool value) { Turn(value, false); }

    /// Shown, or on its way there.
    bool IsShown() const { return shown; }
    /// Wholly gone.
    bool IsHidden() const { return !shown && remaining <= 0; }
    bool IsAnimating() const { return remaining > 0; }

    /// How the view is drawn now: its opacity, and the motion of its body in the body's own space.
    float Opacity() const;
    const Transform& Body() const { return body ? *body : GetTransform(); }
    Mat4 Motion() const;

private:
    void Turn(bool toShown, bool instantly);
    bool Animate(float seconds) override;
    void Arrive();
    /// From 0 when hidden to 1 when shown.
    float Presence() const { return shown ? 1 - remaining : remaining; }

    bool shown = true;
    ViewAnimation animation = ViewAnimation::Pop;
    float showSeconds = 0.28f;
    float hideSeconds = 0.16f;
    /// What springs or slides; the whole view when there is none.
    Ref<Transform> body;
    bool deactivate = false;

    /// The share of the animation still to come.
    float remaining = 0;
};

}  // namespace zarv
