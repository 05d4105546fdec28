/*
 * Builds objects from content JSON in two passes. The first makes the objects and components root
 * by root and reads their fields, queueing references as text and records to validate. The second
 * starts once the roots all stand, so a reference may point to an object written later in the
 * file. A failure in either pass destroys the roots made so far. Scenes and templates share this
 * path and differ in how their JSON is expanded.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/json.h"
#include "engine/scene/application.h"
#include "engine/scene/content_expansion.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace zarv {
namespace {

/// The keys of an object other than its components and children.
struct ObjectHeader {
    std::string name;
    bool active = true;
    std::string tag;
    std::string layer;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    void Describe(Fields& fields) {
        fields("name", name)("active", active)("tag", tag)("layer", layer);
        fields("position", position)("rotation", rotation)("scale", scale);
    }
};

Transform* NamedAmong(std::span<Transform* const> candidates, std::string_view name) {
    const auto found =
        std::ranges::find(candidates, name, [](Transform* each) { return std::string_view(each->GetObject().Name()); });
    return found == candidates.end() ? nullptr : *found;
}

Transform* SelfOrDescendantNamed(Transform& top, std::string_view name) {
    // A descendant wins over `top` itself when both have the name.
    Transform* below = top.FindDescendant(name);
    return !below && top.GetObject().Name() == name ? &top : below;
}

class ObjectBuilder final : JsonLinker {
public:
    ObjectBuilder(std::string file, Scene& scene) : file(std::move(file)), scene(scene) {}

    /// `expand` turns each root as written into plain JSON just before it is built, so that only one root's expansion
    /// is held at a time. Its errors name their own file.
    template <class Expand>
    const std::vector<Transform*>& Build(Json rootsJson, Expand expand) {
        for (Json& written : rootsJson) {
            Json root;
            try {
                root = expand(std::move(written));
            } catch (...) {
                // Not run through Guarded, which would put this builder's file name before an
                // error that already names its own.
                DestroyRoots();
                throw;
            }
            Guarded([&] { BuildObject(root, nullptr); });
        }
        // OnAssemble comes before binding, so that a component it adds can be found by a
        // reference, and validation comes last, so that it sees the references bound.
        Guarded([&] {
            for (Component* component : components) Visit(*component, "").OnAssemble();
            for (const Link& link : links) Bind(Visit(*link.from, link.path), link);
            for (const Check& check : checks) {
                Visit(*check.owner, check.path);
                check.record.type->validate(check.record.value);
            }
        });
        return roots;
    }

    const std::vector<Transform*>& Build(Json rootsJson) {
        return Build(std::move(rootsJson), [](Json root) { return root; });
    }

private:
    struct Link {
        Component* from;
        Field reference;
        std::string target;
        std::string path;
    };

    struct Check {
        Component* owner;
        Field record;
        std::string path;
    };

    /// Runs a step of the build; a failure takes every root built so far with it, and says where it happened.
    template <class Step>
    void Guarded(Step step) {
        try {
            step();
        } catch (const std::exception& error) {
            // Place() reads the path off the current object, so the message must be made before
            // the roots go.
            const std::string message = fmt::format("{}: {}: {}", file, Place(), error.what());
            DestroyRoots();
            throw ContentError(message);
        }
    }

    void DestroyRoots() {
        for (Transform* root : std::exchange(roots, {})) World::Get().DestroyNow(root->GetObject());
    }

    void BuildObject(Json& json, Transform* parent) {
        // A missing key gives null here, and looping over null does nothing. Both keys are taken
        // out because the header, which is read strictly, does not describe them.
        Json componentsJson = std::move(json["components"]);
        Json childrenJson = std::move(json["children"]);
        json.erase("components");
        json.erase("children");

        // Read ahead of the header, so that the object has its name before a later step can fail
        // and report its path.
        const Json name = json.value("name", Json("Object"));
        Object& object = World::Get().NewObject(name.is_string() ? name.get<std::string>() : "Object", parent, scene);
        // Listed at once: from here on a failure can reach this object, and its children through
        // it.
        if (!parent) roots.push_back(&object.GetTransform());
        current = &object;
        ApplyHeader(json, object);
        for (auto& [key, fields] : componentsJson.items()) BuildComponent(object, key, fields);
        for (Json& child : childrenJson) BuildObject(child, &object.GetTransform());
    }

    static void ApplyHeader(const Json& json, Object& object) {
        ObjectHeader header;
        ReadField(json, FieldOf(header), {.strict = true});
        object.SetTag(std::move(header.tag));
        if (!header.layer.empty()) object.SetLayer(LayerNamed(header.layer));
        object.GetTransform().SetLocalPose(header.position, header.rotation);
        object.GetTransform().SetLocalScale(header.scale);
        // While the scene is not live this changes the object's own flag but not
        // activeInHierarchy, which comes down from Scene::IsLive at the root.
        object.SetActive(header.active);
    }

    void BuildComponent(Object& object, const std::string& key, Json& fields) {
        current = &object;
        // The part from '#' on lets one object hold several components of a type under different
        // JSON keys: "Light#2" finds the type "Light".
        const ComponentType* type = Application::GetRegistry().FindType(key.substr(0, key.find('#')));
        if (!type) throw FormatError(fmt::format("unknown component \"{}\"", key));

        Component& component = object.Add(*type);
        current = reading = &component;
        components.push_back(&component);
        keys[&component] = key;
        if (fields.contains("enabled")) {
            component.SetEnabled(fields["enabled"].get<bool>());
            fields.erase("enabled");
        }
        ReadField(fields, FieldOf(component), {.strict = true, .linker = this});
    }

    void OnReference(Field reference, std::string target, std::string path) override {
        links.push_back({reading, reference, std::move(target), std::move(path)});
    }

    void OnNeedsValidation(Field record, std::string path) override {
        checks.push_back({reading, record, std::move(path)});
    }

    void Bind(const Component& from, const Link& link) {
        // "Door/Hinge:Light#2" splits into the path "Door/Hinge" and the key "Light#2". An empty
        // path stays on the component's own object, so ":Light" is a component beside it.
        const std::string_view target = link.target;
        const auto colon = target.find(':');
        const std::string_view key = colon == std::string_view::npos ? "" : target.substr(colon + 1);
        Transform* found = Follow(from.GetTransform(), target.substr(0, colon));
        if (!found) throw FormatError(fmt::format("there is no object at \"{}\"", target));

        const auto bind = [&](Tracked* candidate) {
            return link.reference.type->bind(link.reference.value, candidate);
        };
        // Without a key the object itself is offered first, then its components in order, and the
        // first that the field's type accepts is bound. With a key, only components that answer to
        // it are tried.
        if (key.empty() && bind(&found->GetObject())) return;
        for (const ComponentSlot& candidate : found->GetObject().Components()) {
            if ((key.empty() || KeyOf(*candidate.component) == key) && bind(candidate.component.get())) return;
        }
        throw FormatError(fmt::format("there is no {} at \"{}\"", TypeName(*link.reference.type->targetType), target));
    }

    const std::string& KeyOf(const Component& component) const {
        const auto written = keys.find(&component);
        // A component that was not written in the file, such as the transform, answers to its type
        // name.
        return written == keys.end() ? component.Type().name : written->second;
    }

    Transform* Follow(Transform& start, std::string_view path) const {
        Transform* at = &start;
        // In a scene a leading slash means the list of roots: "/Yard/Gate" finds the root Yard,
        // then its child Gate. In the template store the walk starts at the tree's own root, so
        // "/Gate" is a child of it.
        bool amongRoots = path.starts_with('/') && !World::Get().IsTemplateStore(scene);
        if (path.starts_with('/')) at = &start.Root();
        while (at && !path.empty()) {
            const std::string_view step = path.substr(0, path.find('/'));
            path.remove_prefix(std::min(step.size() + 1, path.size()));
            if (step.empty() || step == ".") continue;
            if (std::exchange(amongRoots, false)) {
                at = NamedAmong(roots, step);
            } else if (step == "..") {
                // From a root, "../Gate" goes on among the roots, while a closing ".." gives null
                // and so no object.
                amongRoots = !at->Parent() && !path.empty();
                if (!amongRoots) at = at->Parent();
            } else if (step.starts_with('@')) {
                at = Nearest(*at, step.substr(1));
            } else {
                at = NamedAmong(at->Children(), step);
            }
        }
        return at;
    }

    Transform* Nearest(Transform& start, std::string_view name) const {
        // Each level searches its whole subtree before going one up, so the closest enclosing
        // branch wins. The list of roots comes last, in file order.
        for (Transform* top = &start; top; top = top->Parent()) {
            if (Transform* found = SelfOrDescendantNamed(*top, name)) return found;
        }
        for (Transform* root : roots) {
            if (Transform* found = SelfOrDescendantNamed(*root, name)) return found;
        }
        return nullptr;
    }

    /// Notes where the builder is, for the message of an error.
    Component& Visit(Component& component, std::string_view member) {
        current = &component;
        currentMember = member;
        return component;
    }

    std::string Place() const {
        const std::string entity = current ? current->DebugName() : "";
        return currentMember.empty() ? entity : fmt::format("{}: {}", entity, currentMember);
    }

    std::string file;
    Scene& scene;
    std::vector<Transform*> roots;
    std::vector<Component*> components;
    std::unordered_map<const Component*, std::string> keys;
    std::vector<Link> links;
    std::vector<Check> checks;
    Component* reading = nullptr;
    const SceneEntity* current = nullptr;
    // Looks into the path of a queued link or check, so those lists must stay unchanged while the
    // second pass runs.
    std::string_view currentMember;
};

}  // namespace

void BuildScene(Scene& scene) {
    const ContentBuild build;
    const std::string& name = scene.Name();
    ObjectBuilder(fmt::format("scenes/{}.json", name), scene).Build(WrittenSceneRoots(name), [&](Json written) {
        return ExpandSceneRoot(name, std::move(written));
    });
}

Object& BuildTemplate(std::string_view address) {
    const ContentBuild build;
    Json roots = Json::array();
    // Expanded before there is a builder, so an error here has no objects to undo.
    roots.push_back(ExpandTemplate(address));
    ObjectBuilder builder(fmt::format("templates/{}.json", address), World::Get().TemplateStore());
    return builder.Build(std::move(roots)).front()->GetObject();
}

}  // namespace zarv
