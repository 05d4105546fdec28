#include "engine/scene/object.h"

#include <set>

#include "engine/core/static.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/component_index.h"
#include "engine/scene/world.h"

namespace zarv {
namespace {

constexpr std::size_t kCommonPathLength = 96;
/// Room for the transform and a few components: objects are made all through play, and a few components each made
/// their lists grow on the heap three times over.
constexpr std::size_t kCommonComponentCount = 4;

/// Lists that have held the components an activation reached, each kept with its room. Objects go on and off all
/// through play, and each activation grew a fresh list on the heap; the callbacks that one runs may start another,
/// so each takes a list of its own and gives it back.
Static<std::vector<std::vector<Component*>>> spareActivationLists;

/// Every tag any object has had, the empty one first. They never go: a tag's text stays put while objects point to
/// it, and the content has only a handful.
const std::string* InternedTag(std::string_view text) {
    static std::set<std::string, std::less<>> tags{""};
    auto found = tags.find(text);
    if (found == tags.end()) found = tags.emplace(text).first;
    return &*found;
}

void AppendPath(const Object& object, std::string& path) {
    if (const Transform* parent = object.GetTransform().Parent()) {
        AppendPath(parent->GetObject(), path);
        path += '/';
    }
    path += object.Name();
}

template <class Predicate>
Object* FirstActiveObject(Predicate matches) {
    for (const Transform* transform : FindAllInScenes<Transform>()) {
        if (matches(transform->GetObject())) return &transform->GetObject();
    }
    return nullptr;
}

void NotifyCreatedComponents(const Object& object, void (Component::*callback)()) {
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index].component;
        if (component.WasCreated()) component.Guard([&] { (component.*callback)(); });
    }
}

}  // namespace

Object::Object(std::string name, Scene& scene) : name(std::move(name)), tag(InternedTag({})), scene(&scene) {
    components.reserve(kCommonComponentCount);
    hostObject = this;
    hostTransform = &static_cast<Transform&>(Attach(ComponentTypeOf<Transform>()));
    hostTransform->hostTransform = hostTransform;
}

Object& Object::Create(std::string name, Transform* parent) {
    Object& object = World::Get().NewObject(std::move(name), parent, Scenes::Main());
    object.SetActive(true);
    return object;
}

void Object::SetTag(std::string_view newTag) {
    tag = InternedTag(newTag);
}

std::string Object::Path() const {
    std::string path;
    path.reserve(kCommonPathLength);
    AppendPath(*this, path);
    return path;
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) == active) return;
    ComponentIndex::Get().NoteChangeBelow(GetTransform());
    if (const Transform* parent = GetTransform().Parent()) parent->GetObject().NotifyChildrenChanged();
    RefreshActivation();
}

void Object::RefreshActivation() {
    const Transform* parent = GetTransform().Parent();
    std::vector<std::vector<Component*>>& spares = *spareActivationLists;
    std::vector<Component*> affected;
    if (!spares.empty()) {
        affected = std::move(spares.back());
        spares.pop_back();
    }
    SpreadActivation(parent ? parent->GetObject().activeInHierarchy : scene->IsLive(), affected);
    Callbacks::Reconcile(affected);
    affected.clear();
    spares.push_back(std::move(affected));
}

void Object::SpreadActivation(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf && !beingDestroyed;
    if (std::exchange(activeInHierarchy, active) == active) return;
    // The transform has no callbacks.
    for (const ComponentSlot& slot : Components().subspan(1)) affected.push_back(slot.component.get());
    for (const Transform* child : GetTransform().Children()) child->GetObject().SpreadActivation(active, affected);
}

Component& Object::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.create(), type.index).component;
    if (hostTransform) hostTransform->NoteReshaped();
    component.hostObject = this;
    component.hostTransform = hostTransform;
    component.componentType = &type;
    if (!World::Get().IsTemplateStore(*scene)) ++type.created;
    // The first component is the transform, before the object has one.
    ComponentIndex::Get().Add(component, hostTransform ? *hostTransform : static_cast<Transform&>(component));
    return component;
}

Component& Object::Add(const ComponentType& type) {
    Component& component = Attach(type);
    component.Reconcile();
    return component;
}

void Object::NotifyChildrenChanged() {
    NotifyCreatedComponents(*this, &Component::OnChildrenChanged);
}

void Object::NotifyParentChanged() {
    for (const Transform* each : FindAllInChildren<Transform>(Search::IncludeInactive)) {
        NotifyCreatedComponents(each->GetObject(), &Component::OnParentChanged);
    }
}

void Object::MoveToScene(Scene& destination) {
    if (std::exchange(scene, &destination) == &destination) return;
    for (const ComponentSlot& slot : components) ComponentIndex::Get().NoteChangeOf(slot.type);
    for (const Transform* child : GetTransform().Children()) child->GetObject().MoveToScene(destination);
}

void Destroy(Object& object, float delay) {
    World::Get().DestroyLater(object, delay);
}

void Destroy(Component& component) {
    World::Get().DestroyLater(component);
}

void KeepAcrossScenes(Object& object) {
    World::Get().KeepAcrossScenes(object.GetTransform().Root());
}

Object* FindObjectNamed(std::string_view name) {
    return FirstActiveObject([&](const Object& object) { return object.Name() == name; });
}

Object* FindObjectTagged(std::string_view tag) {
    return FirstActiveObject([&](const Object& object) { return object.Tag() == tag; });
}

}  // namespace zarv
