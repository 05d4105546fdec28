#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace zarv::inline Calvane::inline Extensions::RExtensionsTransform {

// clang-format off
inline void Reset(Transform& transform) { transform.SetPose(Vec3(0), kNoRotation); }
inline void ResetPosition(Transform& transform) { transform.SetPosition(Vec3(0)); }
inline void ResetRotation(Transform& transform) { transform.SetRotation(kNoRotation); }
inline void ResetLocalPosition(Transform& transform) { transform.SetLocalPosition(Vec3(0)); }
inline void ResetLocalRotation(Transform& transform) { transform.SetLocalRotation(kNoRotation); }
inline void ResetScale(Transform& transform) { transform.SetLocalScale(Vec3(1)); }

inline void AddWorldX(Transform& self, float x) { self.SetPosition(self.Position() + kRight * x); }
inline void AddWorldY(Transform& self, float y) { self.SetPosition(self.Position() + kUp * y); }
inline void AddWorldZ(Transform& self, float z) { self.SetPosition(self.Position() + kForward * z); }
inline void AddLocalX(Transform& self, float x) { self.SetLocalPosition(self.LocalPosition() + kRight * x); }
inline void AddLocalY(Transform& self, float y) { self.SetLocalPosition(self.LocalPosition() + kUp * y); }
inline void AddLocalZ(Transform& self, float z) { self.SetLocalPosition(self.LocalPosition() + kForward * z); }
// clang-format on

/// The local position, rotation and scale.
void ResetLocal(Transform& transform);

/// A world point, given as such or by whatever stands there.
struct LookTarget {
    LookTarget(Vec3 point) : point(point) {}
    LookTarget(const SceneEntity& entity) : point(entity.GetTransform().Position()) {}

    Vec3 point;
};

Quat GetLookAtRotation(const Transform& self, LookTarget target);
Quat GetLookAwayFromRotation(const Transform& self, LookTarget target);
void LookAt(Transform& self, LookTarget target);
void LookTowards(Transform& self, LookTarget target);
/// Turns about the up axis alone.
void LookTowardsWithY(Transform& self, LookTarget target);
void LookAwayFrom(Transform& self, LookTarget target);

/// Drops in from above the screen to a local height of 0, and leaves the same way.
void Show(Transform& transform, bool isInstant = false);
void Hide(Transform& transform, bool isInstant = false);

// The searches see inactive objects unless they say otherwise.

using Predicate = std::function<bool(Transform&)>;

/// Never the parent itself.
Transform* RFindDeepChildDepthFirst(const Transform& parent, const Predicate& predicate);
inline Transform* FirstChildOrDefault(const Transform& parent, const Predicate& query) {
    return RFindDeepChildDepthFirst(parent, query);
}
/// The parent is tried first.
Transform* RFindDeepChildBreadthFirst(Transform& parent, const Predicate& predicate);

Transform* FindWithTag(const Transform& self, std::string_view tag);
std::vector<Transform*> FindTransformsWithTag(const Transform& parent, std::string_view tag);
std::vector<Object*> FindObjectsWithTag(const Transform& parent, std::string_view tag);
/// Breadth first; the transform itself when it has no children.
std::vector<Transform*> FindAllLeaves(Transform& transform);
/// The first active transform of that name at or below this one. The cache holds the last of each name as things stood
/// at the first cached search under this root; one destroyed since reads as null.
Transform* FindInAllLeaves(Transform& transform, std::string_view name, bool useCache = false);

/// Active objects only, the parent included.
template <class T>
T* FindInChildren(const Transform& parent) {
    return parent.FindInChildren<T>();
}

template <class T>
T* FindObjectOfTypeInChildren(const Transform& parent) {
    const Transform* holder = RFindDeepChildDepthFirst(parent, [](Transform& child) { return child.Find<T>(); });
    return holder ? holder->Find<T>() : nullptr;
}

/// One entry for each direct child, null where it has no `T`.
template <class T>
std::vector<T*> RGetComponentsInFirstChildren(const Transform& parent) {
    std::vector<T*> found;
    for (const Transform* child : parent.Children()) found.push_back(child->Find<T>());
    return found;
}

/// The children go at the end of the frame.
void ClearChildren(const Transform& transform);
/// Pooled children go back at once.
void ClearChildrenPool(const Transform& transform);

}  // namespace zarv::inline Calvane::inline Extensions::RExtensionsTransform
