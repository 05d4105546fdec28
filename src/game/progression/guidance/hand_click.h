#pragma once

#include "engine/animation/animator.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// A hand on a screen canvas that follows the finger and taps with it, for recordings of play. It hides itself when
/// it is created.
class HandClick : public TransformObject {
public:
    void Describe(Fields& fields) override { fields("offset", offset); }
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    /// From the touch, in pixels.
    Vec2 offset{0};
    Ref<Animator> animator;
};

}  // namespace zarv
