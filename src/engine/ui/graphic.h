#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace zarv {

class QuadList;

/// A widget that its canvas draws, after its parent and its earlier siblings.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override { fields("color", color)("blocksTouches", blocksTouches); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether a touch on it counts as over the UI and reaches nothing behind. A control always blocks.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool blocks) { blocksTouches = blocks; }

    /// Adds its shapes in the object's own space, their colours multiplied by `tint`.
    virtual void Draw(QuadList& quads, Color tint) = 0;

private:
    Color color;
    bool blocksTouches = false;
};

}  // namespace zarv
