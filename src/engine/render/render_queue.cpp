/*
 * Gathers what one frame shows: meshes with their pass and depth, shadows, and quad lists for the
 * world and the screen. Begin resets it for a view, the scene then adds to it, and End fits the
 * meshes to the triangle budget and turns the gathered shadows into quads. Begin leaves the
 * atmosphere as it was; culling and shadow placement read it while things are added, and End reads
 * it again for colour and fog.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

#include "engine/render/packed_color.h"
#include "engine/render/triangle_budget.h"

namespace zarv {
namespace {

/// A shadow's soft rim reaches this far past the body that casts it.
constexpr float kShadowSpread = 1.15f;
/// However slim a fish, its shadow is at least this wide for its length.
constexpr float kNarrowestShadow = 0.3f;
/// How much wider a shadow is, and how much fainter, for each unit of height over the floor.
constexpr float kShadowBlurPerUnit = 0.06f;
constexpr float kShadowFadePerUnit = 0.07f;
/// Shadows take the deep water's colour, darkened by this.
constexpr float kShadowShade = 0.62f;
constexpr AtlasRegion kShadowDisc{AtlasRegion::kComputedDisc, {-1, -1}, {1, 1}};

RenderQueue::Instance InstanceOf(const MeshDraw& draw, const Material& material) {
    // The columns of the transpose are the matrix's rows. The fourth is dropped, so the transform
    // must be affine.
    const Mat4 rows = glm::transpose(draw.localToWorld);
    return {{rows[0], rows[1], rows[2]},
            Channels(material.color),
            Channels(material.recolor),
            {Vec3(Channels(material.GetColor(Material::kEmission))), material.glow},
            {draw.motionPhase, draw.motionStrength, material.additive ? 0 : 1, material.ripples}};
}

/// The middle and half-size of what is drawn, in the mesh's space.
std::pair<Vec3, Vec3> BoxOf(const MeshDraw& draw) {
    // Deformed vertices may leave the mesh's stored bounds, so their box is measured afresh.
    if (draw.deformed.empty()) return {draw.mesh->bounds.center, draw.mesh->extents};
    Vec3 low = draw.deformed.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : draw.deformed) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

}  // namespace

void RenderQueue::Begin(const View& newView, glm::ivec2 newScreenSize) {
    view = newView;
    frustum = view.GetFrustum();
    screenSize = newScreenSize;
    meshes.clear();
    shadowCasters.clear();
    // The lists stay allocated, and Take clears each one when it is handed out again. References
    // from the last frame must not be kept.
    world.used = 0;
    screen.used = 0;
    vignette = {0, 0, 0, 0};
}

bool RenderQueue::IsVisible(const BoundingSphere& bounds) const {
    return frustum.Touches(bounds.center, bounds.radius) &&
           glm::distance(bounds.center, view.position) - bounds.radius < atmosphere.FogRange(view.position).y;
}

void RenderQueue::AddMesh(MeshDraw draw) {
    static const Material kPlain;
    const Material& material = draw.material ? *draw.material : kPlain;
    if (!draw.mesh || draw.mesh->indices.empty() || material.color.a <= 0) return;

    const auto [center, extents] = BoxOf(draw);
    const BoundingSphere local =
        draw.deformed.empty() ? draw.mesh->bounds : BoundingSphere{center, glm::length(extents)};
    const BoundingSphere bounds = local.Transformed(draw.localToWorld);
    if (bounds.radius <= 0) return;
    // Comes before the visibility test, because a body out of sight can still cast its shadow into
    // view.
    if (draw.shadow > 0) {
        // Half-sizes of 0.2 across and 2 along give a least half-width of 0.6, so the shadow is
        // 0.6 by 2.
        const float narrowest = std::max(extents.x, extents.z) * kNarrowestShadow;
        AddShadow(bounds.center, Vec3(draw.localToWorld[0]) * std::max(extents.x, narrowest),
                  Vec3(draw.localToWorld[2]) * std::max(extents.z, narrowest), draw.shadow * material.color.a);
    }
    if (!IsVisible(bounds)) return;

    // What is small or skinned is part of something that swims, even when another part casts the shadow.
    const bool floats = bounds.center.y - bounds.radius > atmosphere.floorHeight || !draw.deformed.empty();
    Pass pass = draw.shadow > 0 || floats ? Pass::Casters : Pass::Receivers;
    // Overrides the choice above, so a see-through body is drawn in the last pass even when it
    // casts a shadow.
    if (material.color.a < 1 || material.additive) pass = Pass::Transparent;
    const Instance instance = InstanceOf(draw, material);
    // A negative determinant means that the transform turns the triangles' winding round.
    const bool mirrored = glm::determinant(glm::mat3(draw.localToWorld)) < 0;
    meshes.push_back(
        {std::move(draw.mesh), instance, std::move(draw.deformed), pass, mirrored, view.Depth(bounds.center)});
}

void RenderQueue::AddShadow(Vec3 position, Vec3 across, Vec3 along, float darkness) {
    const float height = position.y - atmosphere.floorHeight;
    if (height < 0) return;
    const Vec3 sun = atmosphere.sunDirection;
    // Follows the sunlight down to the floor: a sun of (0.35, -0.7, 0) at height 2 shifts the
    // shadow by 1 in x. A sun that doesn't point down would never get there, so the shadow then
    // falls straight down.
    const Vec3 center = position + (sun.y < 0 ? sun / -sun.y : Vec3(0, -1, 0)) * height;
    // Zero in y lays both axes flat. At height 5 they grow by 1.45 and the darkness is divided by
    // 1.35.
    const Vec3 flatten = Vec3(1, 0, 1) * (kShadowSpread + height * kShadowBlurPerUnit);
    const ShadowCaster caster{center, across * flatten, along * flatten, darkness / (1 + height * kShadowFadePerUnit)};
    if (IsVisible({center, glm::length(caster.across) + glm::length(caster.along)})) shadowCasters.push_back(caster);
}

// Call once per frame, after the last mesh and shadow; a second call would lay the shadows again.
void RenderQueue::End() {
    FitToBudget(meshes, *this);
    // AddMesh lets no empty mesh in, so this is for those left without triangles by the fitting.
    std::erase_if(meshes, [](const MeshItem& item) { return item.mesh->indices.empty(); });

    constexpr float kDarkest = 0.62f;
    // The lowest order there is puts the shadows under the other ground lists.
    QuadList& quads = WorldQuads(WorldLayer::Ground, std::numeric_limits<int>::min(), view.position);
    const Vec4 shade = Channels(atmosphere.deepColor) * kShadowShade;
    for (const auto& [center, across, along, darkness] : shadowCasters) {
        const float fog = atmosphere.FogAt(center, view.position);
        // The root lifts faint shadows: darkness 0.25 without fog gives an alpha of 0.31, half the
        // darkest.
        quads.AddQuad(
            {center - across - along, center - across + along, center + across + along, center + across - along},
            kShadowDisc, {.color = {shade.r, shade.g, shade.b, kDarkest * std::sqrt(darkness) * (1 - fog)}});
    }
}

QuadList& RenderQueue::WorldQuads(WorldLayer layer, int order, Vec3 position) {
    return world.Take(layer, order, view.Depth(position));
}

QuadList& RenderQueue::ScreenQuads(int order) {
    return screen.Take(WorldLayer::Overlay, order, 0);
}

std::vector<const QuadList*> RenderQueue::WorldLists(WorldLayer layer) const {
    return world.Sorted(layer);
}

std::vector<const QuadList*> RenderQueue::ScreenLists() const {
    return screen.Sorted(WorldLayer::Overlay);
}

QuadList& RenderQueue::GroupPool::Take(WorldLayer layer, int order, float depth) {
    // A deque doesn't move its elements when it grows at the end, so lists handed out earlier in
    // the frame stay valid.
    if (used == groups.size()) groups.emplace_back();
    QuadGroup& group = groups[used++];
    group.layer = layer;
    group.order = order;
    group.depth = depth;
    group.quads.Clear();
    return group.quads;
}

std::vector<const QuadList*> RenderQueue::GroupPool::Sorted(WorldLayer layer) const {
    std::vector<const QuadGroup*> chosen;
    for (std::size_t i = 0; i < used; ++i) {
        if (groups[i].layer == layer && !groups[i].quads.Indices().empty()) chosen.push_back(&groups[i]);
    }
    // Negating the depth puts the farthest first within an order. The sort is stable, so ties,
    // such as screen lists of one order, keep the order in which they were taken.
    std::ranges::stable_sort(chosen, {}, [](const QuadGroup* group) { return std::pair(group->order, -group->depth); });
    std::vector<const QuadList*> lists;
    lists.reserve(chosen.size());
    for (const QuadGroup* group : chosen) lists.push_back(&group->quads);
    return lists;
}

}  // namespace zarv
