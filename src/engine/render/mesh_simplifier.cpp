/*
 * Thins out a mesh by pulling points onto their neighbours along triangle edges, cheapest first,
 * while the error stays within a limit. Construction merges vertices that share a place into
 * points and gives each the planes of its surroundings, which later measure what a pull would
 * cost. `SimplifyTo` works in rounds on this shared state, and `ToMesh` then collects the
 * triangles that are left.
 */
#include "engine/render/mesh_simplifier.h"

#include "engine/model/surface.h"

namespace zarv {

// The normal's length is the plane's weight. For a place p with fourth component 1, dot(p, planes
// * p) sums the weighted squared distances to the planes: 3 above a level plane of weight 2 gives
// 18, and dividing by `weight` gives 9.
void MeshSimplifier::Point::AddPlane(Vec3 weightedNormal) {
    const double size = glm::length(weightedNormal);
    if (size == 0) return;
    const glm::dvec3 normal = glm::dvec3(weightedNormal) / size;
    const glm::dvec4 plane(normal, -glm::dot(normal, glm::dvec3(position)));
    planes += glm::outerProduct(plane, plane) * size;
    weight += size;
}

int MeshSimplifier::Triangle::CornerAt(int point) const {
    const auto corner = std::ranges::find(points, point);
    return corner == points.end() ? -1 : static_cast<int>(corner - points.begin());
}

MeshSimplifier::MeshSimplifier(const Mesh& original) : original(original), triangleCount(original.TriangleCount()) {
    std::map<GridPoint, int> pointAt;
    std::vector<int> pointOfVertex;
    for (const Vertex& vertex : original.vertices) {
        // Vertices that differ only in colour or normal share a point, so a seam cannot tear open.
        // The first one sets its position and sway.
        const auto [entry, isNew] = pointAt.try_emplace(SnapToGrid(vertex.position), static_cast<int>(points.size()));
        if (isNew) points.push_back({vertex.position, vertex.sway});
        pointOfVertex.push_back(entry->second);
    }
    triangles.resize(triangleCount);
    for (std::size_t index = 0; index < original.indices.size(); ++index) {
        const std::uint32_t vertex = original.indices[index];
        triangles[index / 3].vertices[index % 3] = vertex;
        triangles[index / 3].points[index % 3] = pointOfVertex[vertex];
        points[pointOfVertex[vertex]].triangles.push_back(static_cast<int>(index / 3));
    }
    // This waits until the points' triangle lists are complete, as `IsRim` searches them for
    // neighbours.
    for (const Triangle& triangle : triangles) AddPlanesOf(triangle);
}

void MeshSimplifier::AddPlanesOf(const Triangle& triangle) {
    const Vec3 area = AreaVector(triangle);
    for (int corner = 0; corner < 3; ++corner) {
        const int next = triangle.points[(corner + 1) % 3];
        Point& from = points[triangle.points[corner]];
        from.AddPlane(area);

        // A plane upright on the rim of a fin or a stripe keeps it from shrinking within its own plane.
        if (!IsRim(triangle, corner)) continue;
        // The unit edge is perpendicular to `area`, so this plane weighs as much as the triangle's
        // own. Both ends lie in it, so sliding along a straight rim costs nothing here.
        const Vec3 upright = glm::cross(Normalized(points[next].position - from.position), area);
        from.AddPlane(upright);
        points[next].AddPlane(upright);
    }
}

// An edge is a rim unless another triangle shares it, faces less than 90 degrees away and has a
// similar colour at the edge's start. `triangle` must be an element of `triangles`, not a copy,
// since it is told from the others by address.
bool MeshSimplifier::IsRim(const Triangle& triangle, int corner) const {
    constexpr float kSameColor = 0.2f;
    const int start = triangle.points[corner];
    const auto colorAtStart = [&](const Triangle& each) {
        return ToVector(original.vertices[each.vertices[each.CornerAt(start)]].color);
    };
    return std::ranges::none_of(points[start].triangles, [&](int index) {
        const Triangle& other = triangles[index];
        return &other != &triangle && other.CornerAt(triangle.points[(corner + 1) % 3]) >= 0 &&
               glm::dot(AreaVector(other), AreaVector(triangle)) > 0 &&
               glm::distance(colorAtStart(other), colorAtStart(triangle)) < kSameColor;
    });
}

Vec3 MeshSimplifier::AreaVector(const Triangle& triangle) const {
    const auto [first, second, third] = triangle.points;
    return glm::cross(points[second].position - points[first].position,
                      points[third].position - points[first].position);
}

void MeshSimplifier::SimplifyTo(float error) {
    // Ends after a round that removes nothing: with counts of 100, 60 and 60, two rounds run.
    for (int before = 0; std::exchange(before, triangleCount) != triangleCount;) {
        // The errors of a round hold only for points that the round has not changed yet.
        std::vector<bool> isChanged(points.size());
        for (const Pull& pull : PullsWithin(error)) {
            if (isChanged[pull.from] || isChanged[pull.to] || WouldFold(pull)) continue;
            Apply(pull);
            isChanged[pull.from] = isChanged[pull.to] = true;
        }
    }
}

std::vector<MeshSimplifier::Pull> MeshSimplifier::PullsWithin(float error) const {
    std::vector<Pull> pulls;
    for (const Triangle& triangle : triangles) {
        if (triangle.isRemoved) continue;
        for (int corner = 0; corner < 3; ++corner) {
            const int from = triangle.points[corner];
            const int to = triangle.points[(corner + 1) % 3];
            const glm::dvec4 place(points[to].position, 1);
            // The weighted mean of the squared distances from `to` to the planes of `from`, hence
            // the comparison with `error * error`. A point without planes gives 0 / 0, which fails
            // the comparison, so it is not pulled.
            const double squaredError = glm::dot(place, points[from].planes * place) / points[from].weight;
            if (from != to && squaredError <= error * error) pulls.push_back({squaredError, from, to});
        }
    }
    std::ranges::stable_sort(pulls, {}, &Pull::squaredError);
    return pulls;
}

// Triangles that hold both points are skipped, as the pull removes them. Any other must still face
// within 90 degrees of its old direction; one flattened to no area gives 0 and also forbids the
// pull.
bool MeshSimplifier::WouldFold(const Pull& pull) const {
    return std::ranges::any_of(points[pull.from].triangles, [&](int index) {
        const Triangle& triangle = triangles[index];
        if (triangle.isRemoved || triangle.CornerAt(pull.to) >= 0) return false;
        Triangle pulled = triangle;
        std::ranges::replace(pulled.points, pull.from, pull.to);
        return glm::dot(AreaVector(triangle), AreaVector(pulled)) <= 0;
    });
}

void MeshSimplifier::Apply(const Pull& pull) {
    Point& from = points[pull.from];
    Point& to = points[pull.to];
    // The triangles along the edge go. They tell which vertex at its one end takes over from which at the other.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> heirs;
    for (const int index : from.triangles) {
        Triangle& triangle = triangles[index];
        if (triangle.isRemoved || triangle.CornerAt(pull.to) < 0) continue;
        heirs.emplace_back(triangle.vertices[triangle.CornerAt(pull.from)],
                           triangle.vertices[triangle.CornerAt(pull.to)]);
        triangle.isRemoved = true;
        --triangleCount;
    }
    // Runs after all heirs are known, since a triangle here may need one found on either side of
    // the edge. On a colour seam each side thus keeps to its own vertices.
    for (const int index : std::exchange(from.triangles, {})) {
        Triangle& triangle = triangles[index];
        if (triangle.isRemoved) continue;
        std::ranges::replace(triangle.points, pull.from, pull.to);
        for (const auto& [vertex, heir] : heirs) std::ranges::replace(triangle.vertices, vertex, heir);
        to.triangles.push_back(index);
    }
    // Planes add up, so later pulls are still measured against the surfaces that earlier ones
    // removed.
    to.planes += from.planes;
    to.weight += from.weight;
}

Mesh MeshSimplifier::ToMesh() const {
    Mesh mesh{.motion = original.motion,
              .twoSided = original.twoSided,
              .bounds = original.bounds,
              .extents = original.extents};
    std::vector<std::optional<std::uint32_t>> newIndices(original.vertices.size());
    for (const Triangle& triangle : triangles) {
        if (triangle.isRemoved) continue;
        for (int corner = 0; corner < 3; ++corner) {
            std::optional<std::uint32_t>& index = newIndices[triangle.vertices[corner]];
            if (!index) {
                index = static_cast<std::uint32_t>(mesh.vertices.size());
                Vertex& vertex = mesh.vertices.emplace_back(original.vertices[triangle.vertices[corner]]);
                // A vertex that found no heir in a pull still has its old position in `original`,
                // so the place comes from its point.
                vertex.position = points[triangle.points[corner]].position;
                vertex.sway = points[triangle.points[corner]].sway;
            }
            mesh.indices.push_back(*index);
        }
    }
    return mesh;
}

}  // namespace zarv
