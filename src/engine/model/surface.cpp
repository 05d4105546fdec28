/*
 * Shapes a loose list of triangles and turns it into an indexed mesh. Each corner holds its own
 * copy of its data, and corners that lie together are found again through SnapToGrid:
 * ComputeNormals gathers the faces around a point with it, and ToMesh joins equal corners. ToMesh
 * normalises the normals, so they must be set before it runs. The order of a face's corners
 * decides which way it points, so mirroring or turning the surface also swaps two of them.
 */
#include "engine/model/surface.h"

#include <cmath>
#include <map>

namespace zarv {
namespace {

constexpr float kSmallestArea = 1e-8f;
// At 0 degrees the cosine would be exactly 1, and rounding in the dot product could then shut a
// face out of its own corner's sum.
constexpr float kFlattestCrease = 1;
constexpr float kGridStepsPerUnit = 4096;

Vertex ToVertex(const Corner& corner) {
    const Vec3 color = glm::min(corner.color, Vec3(1));
    return {.position = corner.position,
            .normal = glm::normalize(corner.normal),
            .color = {color.r, color.g, color.b, 1},
            .emissive = corner.glow,
            .sway = corner.sway,
            .tint = corner.tint};
}

}  // namespace

Corner Corner::Between(const Corner& from, const Corner& to, float share) {
    return {glm::mix(from.position, to.position, share), glm::mix(from.normal, to.normal, share),
            glm::mix(from.color, to.color, share),       std::lerp(from.along, to.along, share),
            std::lerp(from.sway, to.sway, share),        std::lerp(from.glow, to.glow, share),
            std::lerp(from.tint, to.tint, share)};
}

Vec3 Face::AreaVector() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Corner Face::Middle() const {
    return Corner::Between(Corner::Between(corners[0], corners[1], 0.5f), corners[2], 1 / 3.0f);
}

void Surface::Add(const Corner& first, const Corner& second, const Corner& third) {
    const Face face{{first, second, third}};
    if (glm::length(face.AreaVector()) > kSmallestArea) faces.push_back(face);
}

void Surface::Append(const Surface& other) {
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
}

void Surface::Apply(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    ForEachCorner([&](Corner& corner) {
        corner.position = Vec3(matrix * Vec4(corner.position, 1));
        // The inverse transpose keeps normals square to their faces under uneven scaling. A zero
        // normal is left alone, since normalising it would give NaN.
        if (corner.normal != Vec3(0)) corner.normal = glm::normalize(forNormals * corner.normal);
    });
    if (glm::determinant(linear) < 0) {
        for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
    }
}

void Surface::TurnInsideOut() {
    for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
    ForEachCorner([](Corner& corner) { corner.normal = -corner.normal; });
}

void Surface::ComputeNormals(float creaseDegrees) {
    struct Neighbour {
        Vec3 normal;
        float angle;
    };
    std::map<GridPoint, std::vector<Neighbour>> neighboursAt;
    for (const Face& face : faces) {
        for (int index = 0; index < 3; ++index) {
            const Vec3 position = face.corners[index].position;
            const Vec3 toNext = glm::normalize(face.corners[(index + 1) % 3].position - position);
            const Vec3 toLast = glm::normalize(face.corners[(index + 2) % 3].position - position);
            // The angle is the face's weight, so it does not matter how a flat side is cut: two
            // triangles with 45 degrees each at a corner count as much as one with 90. The clamp
            // keeps rounding from taking acos out of its range.
            const float angle = std::acos(glm::clamp(glm::dot(toNext, toLast), -1.0f, 1.0f));
            neighboursAt[SnapToGrid(position)].push_back({glm::normalize(face.AreaVector()), angle});
        }
    }

    const float leastAgreement = std::cos(glm::radians(std::max(creaseDegrees, kFlattestCrease)));
    for (Face& face : faces) {
        const Vec3 own = glm::normalize(face.AreaVector());
        for (Corner& corner : face.corners) {
            Vec3 sum(0);
            for (const Neighbour& neighbour : neighboursAt[SnapToGrid(corner.position)]) {
                if (glm::dot(own, neighbour.normal) >= leastAgreement) sum += neighbour.normal * neighbour.angle;
            }
            // Opposite faces can cancel out, and a sum near zero has no direction, so the face's
            // own normal stands in.
            corner.normal = glm::dot(sum, sum) > kSmallestArea ? glm::normalize(sum) : own;
        }
    }
}

Mesh Surface::ToMesh() const {
    Mesh mesh;
    std::map<std::array<GridPoint, 4>, std::uint32_t> indexOf;
    for (const Face& face : faces) {
        for (const Corner& corner : face.corners) {
            // Corners at one place with different normals or colours stay apart, which keeps
            // creases and paint edges sharp. `along` is left out because vertices do not carry it.
            const std::array key{SnapToGrid(corner.position), SnapToGrid(corner.normal), SnapToGrid(corner.color),
                                 SnapToGrid({corner.sway, corner.glow, corner.tint})};
            const auto [entry, isNew] = indexOf.try_emplace(key, static_cast<std::uint32_t>(mesh.vertices.size()));
            if (isNew) mesh.vertices.push_back(ToVertex(corner));
            mesh.indices.push_back(entry->second);
        }
    }
    mesh.ComputeBounds();
    return mesh;
}

GridPoint SnapToGrid(Vec3 position) {
    // 0.5 and 0.50001 both give step 2048. Coordinates must stay below 524288 in size for the
    // steps to fit an int.
    const Vec3 steps = glm::round(position * kGridStepsPerUnit);
    return {static_cast<int>(steps.x), static_cast<int>(steps.y), static_cast<int>(steps.z)};
}

}  // namespace zarv
