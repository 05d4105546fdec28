#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/model/shape.h"

namespace zarv {

/// A model as content/models describes it. Loading only reads it; a mesh is built when first asked for, and shared.
class Recipe {
public:
    struct Part {
        std::string name;
        /// In the model's space.
        Vec3 pivot;
    };

    /// The one recipe at an address such as "creatures/crab". Throws `ContentError`, naming the file.
    static Recipe& Load(std::string_view address);

    void Describe(Fields& fields);

    std::vector<Part> Parts() const;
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

    /// Paints and scales the shapes as a whole, and meshes them about `origin`.
    std::shared_ptr<const Mesh> Finish(Surface surface, Vec3 origin) const;

    std::vector<Shape> shapes;
    std::vector<Paint> paint;
    Extent scale;
    /// In the recipe's units, before `scale`.
    Motion motion;
    float shadow = 0;

    std::map<std::string, std::shared_ptr<const Mesh>> partMeshes;
    std::shared_ptr<const Mesh> wholeMesh;
};

}  // namespace zarv
