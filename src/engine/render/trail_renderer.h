#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace zarv {

/// A band left behind a moving object, which narrows and fades with age.
class TrailRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Submit(RenderQueue& queue) override;

    void Clear() { points.clear(); }
    bool Emitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    float seconds = 0.5f;
    float width = 0.4f;
    /// How far the object moves before the trail gains a point.
    float spacing = 0.25f;
    bool emitting = true;
    /// Newest first.
    std::deque<Point> points;
};

}  // namespace zarv
