#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/camera/view.h"
#include "engine/render/atmosphere.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quad_list.h"

namespace zarv {

/// `Ground` lies on the sea floor, over its dunes and under all that casts a shadow: markings and warnings. `Scene`
/// is hidden by what stands before it. `Overlay` is hidden by nothing in the world: labels and health bars.
ZARV_ENUM(WorldLayer, Ground, Scene, Overlay);

/// One mesh at one place.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Mat4 localToWorld{1};
    /// Read before `AddMesh` returns. None is plain white.
    const Material* material = nullptr;
    /// Where the mesh's motion stands, in cycles, and how strong it is.
    float motionPhase = 0;
    float motionStrength = 1;
    /// 0 to 1: how dark the soft shadow on the floor beneath it is.
    float shadow = 0;
    /// Drawn in place of the mesh's own vertices, and in the same space.
    std::vector<Vertex> deformed;
};

/// All that one frame shows, gathered from the scene. It knows nothing of the graphics device.
class RenderQueue {
public:
    /// What the vertex shader knows of one copy of a mesh.
    struct Instance {
        std::array<Vec4, 3> localToWorldRows;
        Vec4 color;
        Vec4 recolor;
        /// The added colour, then the glow.
        Vec4 emission;
        /// The phase, the strength, opacity (0 when additive) and the ripples.
        Vec4 motion;
    };
    /// Floor and rock take shadows, so they come first; the shadows then go under all that casts one.
    enum class Pass { Receivers, Casters, Transparent };
    struct MeshItem {
        std::shared_ptr<const Mesh> mesh;
        Instance instance;
        std::vector<Vertex> deformed;
        Pass pass = Pass::Receivers;
        bool mirrored = false;
        float depth = 0;
    };
    struct QuadGroup {
        WorldLayer layer = WorldLayer::Scene;
        int order = 0;
        float depth = 0;
        QuadList quads;
    };

    /// Empties the queue for a frame seen through `view`, `screenSize` pixels large.
    void Begin(const View& view, glm::ivec2 screenSize);
    /// Lays the shadows, now that the water has given its colours.
    void End();

    const View& GetView() const { return view; }
    glm::ivec2 ScreenSize() const { return screenSize; }
    /// Within the view, and not wholly lost in the fog.
    bool IsVisible(const BoundingSphere& bounds) const;

    /// Dropped when out of sight. Copies of one mesh become one draw call.
    void AddMesh(MeshDraw draw);
    /// A soft oval on the floor under `position`, reaching `across` and `along` from its middle.
    void AddShadow(Vec3 position, Vec3 across, Vec3 along, float darkness);
    /// A fresh list for shapes in the world. Lists are drawn by layer, then by order, then farthest `position` first.
    QuadList& WorldQuads(WorldLayer layer, int order, Vec3 position);
    /// A fresh list for shapes over everything else, in pixels from the screen's bottom left, lowest order first.
    QuadList& ScreenQuads(int order = 0);

    const std::vector<MeshItem>& Meshes() const { return meshes; }
    /// These two are in drawing order.
    std::vector<const QuadList*> WorldLists(WorldLayer layer) const;
    std::vector<const QuadList*> ScreenLists() const;

    Atmosphere atmosphere;
    /// Darkens the screen's edges to this colour; the alpha is the vignette's intensity.
    Color vignette{0, 0, 0, 0};
    /// Drives caustics, shafts and motes, in seconds.
    double time = 0;

private:
    struct ShadowCaster {
        Vec3 center;
        Vec3 across;
        Vec3 along;
        float darkness = 0;
    };
    /// Groups are kept from frame to frame for their memory's sake; the first `used` belong to this frame.
    struct GroupPool {
        std::deque<QuadGroup> groups;
        std::size_t used = 0;

        QuadList& Take(WorldLayer layer, int order, float depth);
        std::vector<const QuadList*> Sorted(WorldLayer layer) const;
    };

    View view;
    Frustum frustum;
    glm::ivec2 screenSize;
    std::vector<MeshItem> meshes;
    std::vector<ShadowCaster> shadowCasters;
    GroupPool world;
    GroupPool screen;
};

}  // namespace zarv
