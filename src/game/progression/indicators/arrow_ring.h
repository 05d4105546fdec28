#pragma once

#include <span>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The part of an arrow that stands on the ring. Its parent is what turns toward the target.
class ArrowBadge : public Component {
public:
    void Describe(Fields& fields) override { fields("label", label); }

    /// Moves the label above the badge while the arrow points down the screen, and back below it.
    void KeepLabelClear();

private:
    Ref<RectTransform> label;
};

/// Keeps the arrows below it readable: the same size on the screen at any zoom, and side by side where several lead
/// the same way. Each still points at its own target.
class ArrowRing : public RBehaviour {
public:
    /// After the arrows have turned.
    static constexpr int kOrder = 120;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    float BadgeScale() const;

    /// The height of the view, in world units at the creature, for which badges have their own size.
    float referenceViewHeight = 21;
    /// The least distance between two badges of their own size.
    float spacing = 2;
    /// The share of the remaining way that a badge steps aside, per second.
    float stepAsideSpeed = 10;

    /// Each frame's bearings and turns, kept so that they are not grown on the heap again every frame.
    std::vector<float> bearings;
    std::vector<float> turns;
};

/// The turn in degrees to add to each bearing so that neighbours are `leastGap` apart, shared evenly among them.
std::vector<float> SpreadBearings(const std::vector<float>& bearings, float leastGap);
/// The same into `turns`, which it refills.
void SpreadBearings(std::span<const float> bearings, float leastGap, std::vector<float>& turns);

}  // namespace zarv
