#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace zarv {

/// One corner of a face, with everything that painting and drawing need to know about it.
struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec3 color{1};
    float along = 0;  ///< 0 where its shape begins, 1 where it ends.
    float sway = 0;   ///< How far the current moves it.
    float glow = 0;   ///< 1 ignores the light.
    float tint = 1;   ///< 0 keeps its colour when a material recolours the model.

    static Corner Between(const Corner& from, const Corner& to, float share);
};

struct Face {
    std::array<Corner, 3> corners;

    /// Points out of the solid; its length is twice the face's area.
    Vec3 AreaVector() const;
    Corner Middle() const;
};

/// Geometry while it is being modelled. Faces share no corners, so each can be cut and painted on its own.
struct Surface {
    std::vector<Face> faces;

    /// Leaves out a face without area, such as those that meet at the pole of a ball.
    void Add(const Corner& first, const Corner& second, const Corner& third);
    void Append(const Surface& other);

    /// A mirroring matrix leaves the faces pointing outward.
    void Apply(const Mat4& matrix);
    void TurnInsideOut();

    /// Rounds the shading over every edge that bends by less than `creaseDegrees`.
    void ComputeNormals(float creaseDegrees);

    /// Joins equal corners into shared vertices.
    Mesh ToMesh() const;

    template <class Visit>
    void ForEachCorner(Visit visit) {
        for (Face& face : faces) {
            for (Corner& corner : face.corners) visit(corner);
        }
    }
};

inline Vec3 ToVector(Color color) {
    return {color.r, color.g, color.b};
}

/// A position rounded so that points which differ only by arithmetic noise compare equal.
using GridPoint = std::array<int, 3>;
GridPoint SnapToGrid(Vec3 position);

}  // namespace zarv
