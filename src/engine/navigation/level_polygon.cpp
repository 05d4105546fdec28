#include "engine/navigation/level_polygon.h"

#include <DetourNavMeshQuery.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        xs[corner] = vertex[0];
        zs[corner] = vertex[2];
    }
    cornerCount = polygon->vertCount;
}

bool LevelPolygon::Surrounds(Vec3 point) const {
    // The polygon is convex, and its corners run clockwise as seen from above: the point is inside when it lies to the
    // same side of every edge, each edge from the corner before its own.
    if (cornerCount <= 0) return false;
#if defined(__SSE2__)
    // The edges ending at the first four corners, then at the last two, with the same sums and products as one at a
    // time; the lanes past the last corner are left out.
    const auto outside = [point](__m128 fromX, __m128 fromZ, __m128 toX, __m128 toZ) {
        const __m128 edgeX = _mm_sub_ps(toX, fromX);
        const __m128 edgeZ = _mm_sub_ps(toZ, fromZ);
        const __m128 toPointX = _mm_sub_ps(_mm_set1_ps(point.x), fromX);
        const __m128 toPointZ = _mm_sub_ps(_mm_set1_ps(point.z), fromZ);
        return static_cast<unsigned>(
            _mm_movemask_ps(_mm_cmple_ps(_mm_mul_ps(edgeZ, toPointX), _mm_mul_ps(edgeX, toPointZ))));
    };
    const auto last = static_cast<std::size_t>(cornerCount - 1);
    const __m128 firstX = _mm_loadu_ps(xs.data());
    const __m128 firstZ = _mm_loadu_ps(zs.data());
    // Each corner's edge starts at the one before it, and the first's at the last.
    const __m128 beforeX = _mm_move_ss(_mm_shuffle_ps(firstX, firstX, _MM_SHUFFLE(2, 1, 0, 0)), _mm_set_ss(xs[last]));
    const __m128 beforeZ = _mm_move_ss(_mm_shuffle_ps(firstZ, firstZ, _MM_SHUFFLE(2, 1, 0, 0)), _mm_set_ss(zs[last]));
    unsigned outsides = outside(beforeX, beforeZ, firstX, firstZ);
    static_assert(kMostCorners == 6);
    if (cornerCount > 4) {
        // The third to the sixth corners, for the edges from the fourth to the fifth and from the fifth to the sixth.
        const __m128 endX = _mm_loadu_ps(xs.data() + 2);
        const __m128 endZ = _mm_loadu_ps(zs.data() + 2);
        outsides |= outside(_mm_shuffle_ps(endX, endX, _MM_SHUFFLE(3, 3, 2, 1)),
                            _mm_shuffle_ps(endZ, endZ, _MM_SHUFFLE(3, 3, 2, 1)),
                            _mm_shuffle_ps(endX, endX, _MM_SHUFFLE(3, 3, 3, 2)),
                            _mm_shuffle_ps(endZ, endZ, _MM_SHUFFLE(3, 3, 3, 2)))
                    << 4;
    }
    return (outsides & ((1u << cornerCount) - 1)) == 0;
#else
    for (int from = cornerCount - 1, to = 0; to < cornerCount; from = to++) {
        const float edgeX = xs[to] - xs[from];
        const float edgeZ = zs[to] - zs[from];
        if (edgeZ * (point.x - xs[from]) <= edgeX * (point.z - zs[from])) return false;
    }
    return true;
#endif
}

}  // namespace zarv
