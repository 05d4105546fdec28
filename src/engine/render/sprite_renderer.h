#pragma once

#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace zarv {

ZARV_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

/// A picture in the world, in its object's x-y plane: turn the object 90 degrees about x to lay it on the floor. It
/// heeds its material's "_Fill" and "_Arc1".
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Submit(RenderQueue& queue) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { sprite = value; }
    /// In the object's units.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    Mat4 Placement(const View& view) const;

    Sprite sprite;
    Vec2 size{1, 1};
    /// The point of the picture that sits on the object, from (0, 0) at its bottom left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The size of one repeat when tiled.
    Vec2 tileSize{1, 1};
    /// How many of the sprite's pixels make a unit of border when sliced.
    float pixelsPerUnit = 100;
    WorldLayer layer = WorldLayer::Scene;
    int sortingOrder = 0;
    /// Faces the camera, however the object is turned.
    bool billboard = false;
};

}  // namespace zarv
