#include <algorithm>

#include "engine/core/json.h"
#include "engine/scene/world.h"

namespace zarv {
namespace {

/// Copies a tree in two passes, so that every reference finds its target's twin.
class TreeCopier {
public:
    Object& Copy(const Object& original, Transform* parent) {
        Object& copy = CopyStructure(original, parent);
        std::ranges::sort(twins, {}, &Twin::first);
        const std::function<void(Field)> remap = [this](Field reference) {
            const Tracked* target = reference.type->target(reference.value);
            const auto twin = std::ranges::lower_bound(twins, target, {}, &Twin::first);
            if (twin != twins.end() && twin->first == target) reference.type->bind(reference.value, twin->second);
        };
        for (const auto& [from, to] : components) CopyField(FieldOf(*from), FieldOf(*to), remap);
        return copy;
    }

private:
    /// The copy stays switched off.
    Object& CopyStructure(const Object& original, Transform* parent) {
        // Taken first, because the copy may be put under its own original.
        const std::vector<Transform*> children(original.GetTransform().Children().begin(),
                                               original.GetTransform().Children().end());
        Object& copy = World::Get().NewObject(original.Name(), parent, Scenes::Main());
        if (!root) root = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        const Transform& pose = original.GetTransform();
        copy.GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation());
        copy.GetTransform().SetLocalScale(pose.LocalScale());
        twins.emplace_back(&original, &copy);
        twins.emplace_back(&pose, &copy.GetTransform());

        for (const ComponentSlot& slot : original.Components().subspan(1)) {
            Component& component = *slot.component;
            Component& twin = copy.Add(component.Type());
            twin.SetEnabled(component.Enabled());
            twins.emplace_back(&component, &twin);
            components.emplace_back(&component, &twin);
        }
        for (const Transform* child : children) {
            if (&child->GetObject() == root) continue;
            CopyStructure(child->GetObject(), &copy.GetTransform()).SetActive(child->GetObject().ActiveSelf());
        }
        return copy;
    }

    /// An original and its copy. The list is sorted by original once the structure is made, and each reference then
    /// finds its twin by halving: that costs less than filling a hash map, a node for each twin, for every copy.
    using Twin = std::pair<const Tracked*, Tracked*>;

    const Object* root = nullptr;
    std::vector<Twin> twins;
    std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

Object& InstantiateInactive(const Object& original, Transform* parent) {
    return TreeCopier().Copy(original, parent);
}

Object& Instantiate(const Object& original, Transform* parent) {
    Object& copy = InstantiateInactive(original, parent);
    copy.SetActive(original.ActiveSelf());
    return copy;
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Transform* parent) {
    Object& copy = InstantiateInactive(original, parent);
    copy.GetTransform().SetPose(position, rotation);
    copy.SetActive(original.ActiveSelf());
    return copy;
}

}  // namespace zarv
