/*
 * Makes the drawing components known to the registry, and ties the materials folder to a loader so
 * that a material can be loaded by its address.
 */
#include "engine/render/components.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/vignette.h"
#include "engine/render/water_renderer.h"
#include "engine/scene/content.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterRendering(Registry& registry) {
    registry.Add<LineRenderer, MeshRenderer, SpriteRenderer, TrailRenderer, Vignette, WaterRenderer>();
    // The callback drops what Load returns; it is called for its effect alone.
    registry.AddContentFolder("materials",
                              [](const std::string& address) { Content::Load<Material>("materials", address); });
}

}  // namespace zarv
