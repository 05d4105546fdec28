/*
 * Turns a recipe into a tree of mesh renderers: the root adds one child for each named part, and
 * each model fetches its own mesh from the shared recipe through the source set in `OnCreate`.
 */
#include "engine/model/model.h"

#include "engine/model/recipe.h"
#include "engine/scene/object.h"

namespace zarv {

void Model::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("address", address)("part", part);
}

void Model::OnAssemble() {
    // Children carry a part name and stop here; without this they would add parts of their own
    // without end.
    if (!part.empty()) return;
    if (Shadow() == 0) SetShadow(Recipe::Load(address).Shadow());
    AddParts();
}

void Model::OnCreate() {
    SetMeshSource([this] { return Recipe::Load(address).PartMesh(part); });
}

Model& Model::AddTo(Object& object, std::string address) {
    return object.Add<Model>([&](Model& model) {
        model.address = std::move(address);
        model.OnAssemble();
    });
}

void Model::AddParts() {
    for (const Recipe::Part& piece : Recipe::Load(address).Parts()) {
        Transform* listed = GetTransform().FindChild(piece.name);
        Object& child = listed ? listed->GetObject() : Object::Create(piece.name, &GetTransform());
        if (!listed) child.SetLayer(GetObject().Layer());
        // The pivot is added to the position that a listed child already has, so content can shift
        // a part: 0.5 on a pivot of 2 gives 2.5.
        child.GetTransform().SetLocalPosition(child.GetTransform().LocalPosition() + piece.pivot);
        child.Add<Model>([&](Model& model) {
            model.address = address;
            model.part = piece.name;
            model.SetMaterial(GetMaterial());
        });
    }
}

}  // namespace zarv
