/*
 * Slides the content's transform within its parent by drag, coasting, spring or jump. A drag fixes
 * the grip, then moves the content and gathers velocity; its end drops the grip and starts the
 * animation, which spends that velocity and draws the content back into Range. These moves end in
 * MoveContent, which reports them.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/bound_call.h"

namespace zarv {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakingBeyondEnds = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;

/// The share of a drag beyond an end that the content follows.
constexpr float kStretch = 0.35f;
constexpr float kRestingSpeed = 8;
constexpr float kRestingOvershoot = 0.5f;

// The share left after that time. Two half steps leave as much as one whole step, so the motion
// does not hang on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("content", content)("horizontal", horizontal)("vertical", vertical);
}

void ScrollView::DescribeOperations(Operations& operations) {
    operations("SetVerticalPosition", this, &ScrollView::SetVerticalPosition);
}

void ScrollView::Validate() {
    if (!content || !content->GetTransform().Parent()) throw ContentError("a scroll view needs its content");
}

void ScrollView::OnCreate() {
    content->OnChanged.Add(this, &ScrollView::Settle);
    Settle();
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*content->GetTransform().Parent());
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The content is at range.max when its left and bottom edges are in sight, so the distance
    // from there grows rightwards and upwards.
    const Vec2 travelled = range.max - ContentPosition();
    return {range.Width() > 0 ? travelled.x / range.Width() : 0, range.Height() > 0 ? travelled.y / range.Height() : 1};
}

bool ScrollView::WantsDrag(Vec2 movement) const {
    return std::abs(movement.x) > std::abs(movement.y) ? horizontal : vertical;
}

void ScrollView::OnDragStart(Vec2 point) {
    StopMovement();
    grip = ContentPosition() - Viewport().ScreenToLocal(point);
}

void ScrollView::OnDrag(Vec2 point) {
    if (!grip) return;
    const Vec2 wanted = Viewport().ScreenToLocal(point) + *grip;
    // Worked out from the finger's place and the fixed grip, so errors do not add up. A finger 100
    // beyond an end takes the content 35 beyond it.
    const Vec2 step = (wanted - Overshoot(wanted) * (1 - kStretch) - ContentPosition()) * Axes();
    // A frame without time would divide by zero.
    if (const float seconds = Time::Delta(Clock::Unscaled); seconds > 0) {
        velocity = glm::mix(step / seconds, velocity, Decay(kVelocitySmoothing, seconds));
    }
    MoveContent(ContentPosition() + step);
}

void ScrollView::OnDragEnd() {
    grip.reset();
    Settle();
}

bool ScrollView::Animate(float seconds) {
    if (grip || !content || !WasCreated()) return false;
    // Range depends on both rectangles, so waiting layout has to be done before it is read.
    FlushLayout();
    const Vec2 coasted = ContentPosition() + velocity * seconds;
    const Vec2 overshoot = Overshoot(coasted);
    for (int axis = 0; axis < 2; ++axis) {
        velocity[axis] *= Decay(overshoot[axis] == 0 ? kFriction : kBrakingBeyondEnds, seconds);
    }
    const bool atRest = glm::length(velocity) < kRestingSpeed && glm::length(overshoot) < kRestingOvershoot;
    if (atRest) StopMovement();
    // At rest the last bit of overshoot goes at once; until then a share of it goes each frame,
    // about 0.21 in a sixtieth of a second.
    MoveContent(coasted - overshoot * (atRest ? 1 : 1 - Decay(kSpringRate, seconds)));
    return !atRest;
}

void ScrollView::JumpTo(int axis, float position) {
    FlushLayout();
    StopMovement();
    Vec2 goal = ContentPosition();
    // Turned round because the range runs against the position: vertical 1, the top, is
    // range.min.y.
    goal[axis] = Range().At(Vec2(1 - Clamp01(position)))[axis];
    MoveContent(goal);
}

Rect ScrollView::Range() const {
    const Rect window = Viewport().LocalRect();
    const Rect sheet = content->LocalRect();
    const Vec2 excess = glm::max(sheet.Size() - window.Size(), 0.f);
    const Vec2 atTopLeft = window.At({0, 1}) - sheet.At({0, 1});
    // Content 1000 high in a window of 300 has an excess of 700: it rises by up to that much to
    // bring its bottom into sight.
    return {atTopLeft - Vec2(excess.x, 0), atTopLeft + Vec2(0, excess.y)};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return (position - glm::clamp(position, range.min, range.max)) * Axes();
}

void ScrollView::MoveContent(Vec2 position) {
    if (position == ContentPosition()) return;
    content->GetTransform().SetLocalPosition({position, 0});
    OnValueChanged.Invoke(NormalizedPosition());
}

}  // namespace zarv
