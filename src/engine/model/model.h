#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace zarv {

/// Draws a recipe from content/models; in content, `"model": "props/clam"`. Each named part of the recipe becomes a
/// child object with a `Model` of its own. Content that lists a child of a part's name gets that child as the part.
class Model : public MeshRenderer {
public:
    void Describe(Fields& fields) override;
    void OnAssemble() override;
    void OnCreate() override;

    const std::string& Address() const { return address; }

    /// Gives an object that is made in code a model, parts and all.
    static Model& AddTo(Object& object, std::string address);

private:
    void AddParts();

    std::string address;
    /// Empty on the model's root.
    std::string part;
};

}  // namespace zarv
