#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/shape.h"

namespace zarv {

/// A model as content/models describes it. Loading reads and checks the file but keeps only its parts and its shadow:
/// the shapes, 432 bytes each and thousands in all, are read again when a mesh is first asked for, and the mesh
/// is shared. A game that is never drawn never holds them.
class Recipe {
public:
    struct Part {
        std::string name;
        /// In the model's space.
        Vec3 pivot;
    };

    /// The one recipe at an address such as "creatures/crab". Throws `ContentError`, naming the file.
    static Recipe& Load(std::string_view address);

    /// The named parts, in the order in which the shapes first name them.
    const std::vector<Part>& Parts() const { return parts; }
    /// How dark a shadow the model casts, 0 to 1.
    float Shadow() const { return shadow; }

    /// A part about its pivot, or with no name all that belongs to no part. Null where that is nothing.
    const std::shared_ptr<const Mesh>& PartMesh(const std::string& name);
    /// Everything as one mesh, for portraits and scenery.
    const std::shared_ptr<const Mesh>& WholeMesh();

private:
    struct Motion : MeshMotion {
        void Describe(Fields& fields) {
            fields("kind", kind)("amplitude", amplitude)("frequency", frequency)("wavelength", wavelength);
        }
    };

    /// What the file says, as its fields are named.
    struct Shapes {
        std::vector<Shape> shapes;
        std::vector<Paint> paint;
        Extent scale;
        /// In the recipe's units, before `scale`.
        Motion motion;
        float shadow = 0;

        void Describe(Fields& fields);
    };

    /// Reads and checks the file at `address`. Throws `ContentError`, naming the file.
    static Shapes Read(std::string_view address);
    /// The shapes, read when first asked for.
    const Shapes& Full();
    /// Paints and scales the shapes as a whole, and meshes them about `origin`.
    std::shared_ptr<const Mesh> Finish(Surface surface, Vec3 origin);

    std::string address;
    std::vector<Part> parts;
    float shadow = 0;
    std::unique_ptr<const Shapes> full;

    std::map<std::string, std::shared_ptr<const Mesh>> partMeshes;
    std::shared_ptr<const Mesh> wholeMesh;
};

}  // namespace zarv
