/*
 * Sets layers down a hierarchy, and finds, adds or removes components on the object behind an
 * entity or component.
 */
#pragma once

#include "engine/scene/object.h"

namespace zarv::inline Calvane::inline Extensions {

inline namespace RExtensionsGameobject {

/// Inactive descendants count too.
inline void SetLayer(Object& parent, int layer, bool includeChildren = true) {
    parent.SetLayer(layer);
    if (!includeChildren) return;
    // The nested call leaves `includeChildren` at its default of true, so the layer reaches the
    // whole subtree and not just the direct children.
    for (const Transform* child : parent.GetTransform().Children()) SetLayer(child->GetObject(), layer);
}

template <class T>
T& GetOrAddComponent(const SceneEntity& entity) {
    // Looking first means that a component already found is returned and no second one is added.
    T* existing = entity.Find<T>();
    return existing ? *existing : entity.GetObject().Add<T>();
}

}  // namespace RExtensionsGameobject

inline namespace RExtensionsComponent {

using RExtensionsGameobject::GetOrAddComponent;

template <class T>
T& AddComponent(const Component& beside) {
    return beside.GetObject().Add<T>();
}

template <class T>
bool HasComponent(const Component& beside) {
    return beside.Find<T>() != nullptr;
}

/// At the end of the frame.
template <class T>
void RemoveComponent(const Component& beside) {
    if (T* found = beside.Find<T>()) Destroy(*found);
}

}  // namespace RExtensionsComponent

}  // namespace zarv::inline Calvane::inline Extensions
