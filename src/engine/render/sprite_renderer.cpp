/*
 * Draws one picture as a flat rectangle in the world. Submit lays the rectangle out in the
 * object's own units, takes a matrix for it from Placement, and gives up early if there is no
 * sprite or the view cannot see it. What is left goes to the quad list of its layer and sorting
 * order, with tint, blending and cut-offs from the material.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zarv {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite)("size", size)("pivot", pivot)("drawMode", drawMode)("tileSize", tileSize);
    fields("pixelsPerUnit", pixelsPerUnit)("layer", layer)("sortingOrder", sortingOrder)("billboard", billboard);
}

void SpriteRenderer::Submit(RenderQueue& queue) {
    constexpr float kFullTurn = 360;
    // The pivot lands on the object's origin: a size of (2, 1) with the pivot at (0.5, 0) spans x
    // from -1 to 1 and y from 0 to 1.
    const QuadRect whole{-pivot * size, (1.0f - pivot) * size};
    const Mat4 placement = Placement(queue.GetView());
    const BoundingSphere bounds{Vec3((whole.min + whole.max) / 2.0f, 0), glm::length(size) / 2};
    if (!sprite || !queue.IsVisible(bounds.Transformed(placement))) return;

    const Material& material = GetMaterial();
    const QuadStyle style{.color = material.color, .additive = material.additive};
    QuadList& quads = queue.WorldQuads(layer, sortingOrder, GetTransform().Position());
    quads.SetTransform(placement);
    if (const float fill = material.GetFloat(Material::kFill, 1); fill < 1) {
        if (fill <= 0) return;
        // The fill keeps the left part: 0.25 of a rectangle from -1 to 1 is clipped at x = -0.5.
        quads.SetClip(QuadRect{whole.min, {Lerp(whole.min.x, whole.max.x, fill), whole.max.y}});
    }

    if (const float cut = material.GetFloat(Material::kArc); cut > 0) {
        // The arc is the number of degrees left out, so 90 draws a sector of 270. It takes
        // precedence over the draw mode.
        quads.AddSector(whole, sprite.Region(), 0, std::max(kFullTurn - cut, 0.0f), style);
    } else if (drawMode == SpriteDrawMode::Sliced) {
        quads.AddSliced(whole, sprite, 1 / pixelsPerUnit, style);
    } else if (drawMode == SpriteDrawMode::Tiled) {
        quads.AddTiled(whole, sprite.Region(), tileSize, style);
    } else {
        quads.AddRect(whole, sprite.Region(), style);
    }
}

Mat4 SpriteRenderer::Placement(const View& view) const {
    const Transform& transform = GetTransform();
    if (!billboard) return transform.WorldMatrix();
    // Only the rotation comes from the view; the object's position and world scale still count.
    return glm::scale(glm::translate(Mat4(1), transform.Position()) * glm::mat4_cast(view.rotation),
                      transform.WorldScale());
}

}  // namespace zarv
