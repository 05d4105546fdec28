#include "engine/navigation/level_polygon.h"

#include <DetourNavMeshQuery.h>

namespace zarv {

LevelPolygon::LevelPolygon(const NavigationMesh& mesh, PolygonId id) : id(id) {
    static_assert(kMostCorners == DT_VERTS_PER_POLYGON);
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(mesh.Query().getAttachedNavMesh()->getTileAndPolyByRef(id, &tile, &polygon))) return;
    for (int corner = 0; corner < polygon->vertCount; ++corner) {
        const float* vertex = &tile->verts[std::ptrdiff_t{3} * polygon->verts[corner]];
        if (corner > 0 && vertex[1] != height) return;
        height = vertex[1];
        corners[corner] = {vertex[0], vertex[2]};
    }
    cornerCount = polygon->vertCount;
}

bool LevelPolygon::Surrounds(Vec3 point) const {
    // The polygon is convex, and its corners run clockwise as seen from above.
    for (int from = cornerCount - 1, to = 0; to < cornerCount; from = to++) {
        const Vec2 edge = corners[to] - corners[from];
        const Vec2 toPoint = Vec2(point.x, point.z) - corners[from];
        if (edge.y * toPoint.x <= edge.x * toPoint.y) return false;
    }
    return cornerCount > 0;
}

}  // namespace zarv
