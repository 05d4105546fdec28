/*
 * Takes a view between shown and hidden with two values: `shown`, the side it heads for, and
 * `remaining`, the share of the way left. `Turn` sets the course, `Animate` counts `remaining`
 * down and `Arrive` ends it; opacity and motion are worked out from the two whenever they are
 * asked for.
 */
#include "engine/ui/ui_view.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/easing.hpp>

#include "engine/scene/bound_call.h"

namespace zarv {
namespace {

constexpr float kSmallestScale = 0.6f;
constexpr float kSlideDistance = 260;
/// A view is opaque well before it has stopped moving.
constexpr float kFadeHaste = 2;

}  // namespace

void UiView::Describe(Fields& fields) {
    fields("shown", shown)("animation", animation)("showSeconds", showSeconds)("hideSeconds", hideSeconds);
    fields("body", body)("deactivate", deactivate);
}

void UiView::DescribeOperations(Operations& operations) {
    operations("Show", this, &UiView::Show)("Hide", this, &UiView::Hide);
    operations("ShowInstantly", this, &UiView::ShowInstantly)("HideInstantly", this, &UiView::HideInstantly);
}

void UiView::OnStart() {
    if (deactivate && IsHidden()) GetObject().SetActive(false);
}

float UiView::Opacity() const {
    // Unless it only fades, a view is at 0.6 opacity at a presence of 0.3, and opaque from 0.5 on.
    return Clamp01(Presence() * (animation == ViewAnimation::Fade ? 1 : kFadeHaste));
}

Mat4 UiView::Motion() const {
    if (!IsAnimating()) return Mat4(1);
    // Showing overshoots a little and settles back; hiding does not. Halfway through hiding,
    // arrival is 0.75: a pop is at scale 0.9, a slide 65 units out.
    const float arrival = shown ? glm::backEaseOut(Presence()) : glm::quadraticEaseOut(Presence());
    const auto slide = [&](float x, float y) {
        return glm::translate(Mat4(1), Vec3(x, y, 0) * kSlideDistance * (1 - arrival));
    };
    switch (animation) {
        case ViewAnimation::Pop: return glm::scale(Mat4(1), Vec3(glm::mix(kSmallestScale, 1.f, arrival)));
        case ViewAnimation::FromTop: return slide(0, 1);
        case ViewAnimation::FromBottom: return slide(0, -1);
        case ViewAnimation::FromLeft: return slide(-1, 0);
        case ViewAnimation::FromRight: return slide(1, 0);
        default: return Mat4(1);
    }
}

void UiView::Turn(bool toShown, bool instantly) {
    // A view whose object is off counts as hidden, whatever its fields say, so that showing it
    // runs in full.
    if (toShown && !GetObject().ActiveSelf()) {
        shown = false;
        remaining = 0;
        GetObject().SetActive(true);
    }
    const bool changesCourse = shown != toShown;
    if (changesCourse) {
        shown = toShown;
        // Keeps the presence when turned midway: 0.3 left of showing is a presence of 0.7, and so
        // is 0.7 left of hiding, so nothing jumps.
        remaining = 1 - remaining;
    }
    const bool underWay = changesCourse || IsAnimating();
    if (changesCourse) (toShown ? OnShowStarted : OnHideStarted).Invoke();
    // A listener may have turned the view back; that inner call has then seen to the rest.
    const bool turnedBackMeanwhile = shown != toShown;
    if (!underWay || turnedBackMeanwhile) return;

    if (instantly || animation == ViewAnimation::None || !IsAnimating()) {
        Arrive();
    } else {
        StartAnimating();
    }
}

bool UiView::Animate(float seconds) {
    if (!IsAnimating()) return false;
    const float duration = shown ? showSeconds : hideSeconds;
    remaining -= duration > 0 ? seconds / duration : 1;
    if (remaining <= 0) Arrive();
    return IsAnimating();
}

void UiView::Arrive() {
    remaining = 0;
    // Switched off before the event, so listeners find the object already inactive.
    if (!shown && deactivate) GetObject().SetActive(false);
    (shown ? OnShown : OnHidden).Invoke();
}

}  // namespace zarv
