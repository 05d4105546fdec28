#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/mesh.h"

namespace zarv {

/// Makes a mesh coarser by pulling corners onto their neighbours, first those whose loss changes the shape least.
class MeshSimplifier {
public:
    /// The mesh must outlive this.
    explicit MeshSimplifier(const Mesh& original);

    /// Goes on until any further step would move the surface by more than that, in the mesh's units.
    void SimplifyTo(float error);
    int TriangleCount() const { return triangleCount; }
    Mesh ToMesh() const;

private:
    /// The vertices that lie at one place, whatever their colours and normals.
    struct Point {
        Vec3 position;
        float sway = 0;
        /// Gives a place's squared distances from the planes that met here, summed by weight.
        glm::dmat4 planes{0};
        double weight = 0;
        /// Removed ones included.
        std::vector<int> triangles;

        void AddPlane(Vec3 weightedNormal);
    };
    struct Triangle {
        std::array<std::uint32_t, 3> vertices;
        std::array<int, 3> points;
        bool isRemoved = false;

        /// Which corner lies at the point, or -1.
        int CornerAt(int point) const;
    };
    struct Pull {
        double squaredError;
        int from;
        int to;
    };

    void AddPlanesOf(const Triangle& triangle);
    /// Whether the surface ends, turns back or changes colour at the edge from that corner to the next.
    bool IsRim(const Triangle& triangle, int corner) const;
    Vec3 AreaVector(const Triangle& triangle) const;
    std::vector<Pull> PullsWithin(float error) const;
    bool WouldFold(const Pull& pull) const;
    void Apply(const Pull& pull);

    const Mesh& original;
    std::vector<Point> points;
    std::vector<Triangle> triangles;
    int triangleCount = 0;
};

}  // namespace zarv
