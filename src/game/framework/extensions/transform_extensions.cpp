/*
 * Turns, slides, searches and clears transforms in a hierarchy. Searches by predicate walk either
 * depth first, by recursion, or breadth first, over a list built beforehand; the others filter
 * such a walk or the engine's own list of descendants. The one state kept between calls is the
 * name cache, which `FindInAllLeaves` fills and reads when asked to.
 */
#include "game/framework/extensions/transform_extensions.h"

#include <map>

#include "engine/core/static.h"
#include "engine/input/screen.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"

namespace zarv::inline Calvane::inline Extensions::RExtensionsTransform {
namespace {

constexpr float kSlideSeconds = 0.35f;

using TransformsByName = std::map<std::string, Ref<Transform>, std::less<>>;

// Keyed by the root of the search, then by name. The `Ref` handles let a destroyed root or entry
// be recognised later, which plain pointers would not.
Static<std::map<Ref<Transform>, TransformsByName>> cachedTransforms;

float SlideDistance() {
    // Read anew for each slide, so a change of screen size counts from the next one. At a height
    // of 1080 the distance is 2160.
    return 2 * static_cast<float>(Screen::Size().y);
}

std::vector<Transform*> BreadthFirst(Transform& root) {
    std::vector<Transform*> order{&root};
    // The list is also the queue: children are appended behind the entries still to be visited.
    // The loop goes by index because `insert` can reallocate and would invalidate iterators. A
    // root A with children B and C, where B has a child D, gives A, B, C, D.
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::span<Transform* const> children = order[i]->Children();
        order.insert(order.end(), children.begin(), children.end());
    }
    return order;
}

std::vector<Transform*> ChildrenLastFirst(const Transform& parent) {
    // Returns a copy, so callers can destroy or despawn children without disturbing the list they
    // are looping over.
    return {parent.Children().rbegin(), parent.Children().rend()};
}

const TransformsByName& CachedNamesUnder(Transform& root) {
    if (const auto known = cachedTransforms->find(root); known != cachedTransforms->end()) return known->second;
    // Roots destroyed since are dropped before a new one is added, so the cache doesn't keep
    // growing with dead entries.
    std::erase_if(*cachedTransforms, [](const auto& entry) { return !entry.first; });
    TransformsByName& names = (*cachedTransforms)[root];
    for (Transform* each : root.FindAllInChildren<Transform>()) names[each->GetObject().Name()] = each;
    return names;
}

}  // namespace

void ResetLocal(Transform& transform) {
    transform.SetLocalPose(Vec3(0), kNoRotation);
    ResetScale(transform);
}

Quat GetLookAtRotation(const Transform& self, LookTarget target) {
    return LookRotation(target.point - self.Position());
}

Quat GetLookAwayFromRotation(const Transform& self, LookTarget target) {
    return LookRotation(self.Position() - target.point);
}

void LookAt(Transform& self, LookTarget target) {
    self.LookAt(target.point);
}

void LookTowards(Transform& self, LookTarget target) {
    self.SetRotation(GetLookAtRotation(self, target));
}

void LookTowardsWithY(Transform& self, LookTarget target) {
    self.SetRotation(LookRotation(Flat(target.point - self.Position())));
}

void LookAwayFrom(Transform& self, LookTarget target) {
    self.SetRotation(GetLookAwayFromRotation(self, target));
}

void Show(Transform& transform, bool isInstant) {
    const auto activate = [&transform] { transform.GetObject().SetActive(true); };
    if (isInstant) {
        activate();
        ResetLocalPosition(transform);
    } else {
        // Only the height is animated, while the instant branch zeroes the whole local position.
        // The object is activated when the tween starts.
        tween::MoveLocalY(transform, 0, kSlideSeconds).From(SlideDistance()).OnStart(activate);
    }
}

void Hide(Transform& transform, bool isInstant) {
    const auto deactivate = [&transform] { transform.GetObject().SetActive(false); };
    if (isInstant) {
        deactivate();
    } else {
        // Relative, so it rises by the slide distance from wherever it stands. Deactivation waits
        // for the end, since an inactive object would vanish before the slide could be seen.
        tween::MoveLocalY(transform, SlideDistance(), kSlideSeconds).Relative().OnComplete(deactivate);
    }
}

Transform* RFindDeepChildDepthFirst(const Transform& parent, const Predicate& predicate) {
    // A child is tested before its own descendants, and its whole branch before the next sibling.
    // If the parent has B and C, and B has D, the order is B, D, C.
    for (Transform* child : parent.Children()) {
        if (predicate(*child)) return child;
        if (Transform* deeper = RFindDeepChildDepthFirst(*child, predicate)) return deeper;
    }
    return nullptr;
}

Transform* RFindDeepChildBreadthFirst(Transform& parent, const Predicate& predicate) {
    // The whole subtree is listed before the first test, so an early match saves calls to the
    // predicate but not the walk.
    for (Transform* each : BreadthFirst(parent)) {
        if (predicate(*each)) return each;
    }
    return nullptr;
}

Transform* FindWithTag(const Transform& self, std::string_view tag) {
    return RFindDeepChildDepthFirst(self, [tag](Transform& child) { return child.GetObject().Tag() == tag; });
}

std::vector<Transform*> FindTransformsWithTag(const Transform& parent, std::string_view tag) {
    std::vector<Transform*> found = parent.FindAllInChildren<Transform>(Search::IncludeInactive);
    // The engine's list includes the parent itself, which is taken out here to agree with
    // `FindWithTag`.
    std::erase_if(found, [&](const Transform* each) { return each == &parent || each->GetObject().Tag() != tag; });
    return found;
}

std::vector<Object*> FindObjectsWithTag(const Transform& parent, std::string_view tag) {
    std::vector<Object*> found;
    for (const Transform* each : FindTransformsWithTag(parent, tag)) found.push_back(&each->GetObject());
    return found;
}

std::vector<Transform*> FindAllLeaves(Transform& transform) {
    std::vector<Transform*> leaves = BreadthFirst(transform);
    // Filtering keeps the breadth-first order, so shallower leaves come before deeper ones.
    std::erase_if(leaves, [](const Transform* each) { return each->ChildCount() > 0; });
    return leaves;
}

Transform* FindInAllLeaves(Transform& transform, std::string_view name, bool useCache) {
    if (useCache) {
        const TransformsByName& names = CachedNamesUnder(transform);
        // The map's transparent comparison allows a lookup by `string_view` without building a
        // string.
        const auto found = names.find(name);
        return found != names.end() ? found->second.Get() : nullptr;
    }
    // Transforms that have children are matched as well as leaves.
    for (Transform* each : transform.FindAllInChildren<Transform>()) {
        if (each->GetObject().Name() == name) return each;
    }
    return nullptr;
}

void ClearChildren(const Transform& transform) {
    for (const Transform* child : ChildrenLastFirst(transform)) Destroy(child->GetObject());
}

void ClearChildrenPool(const Transform& transform) {
    for (const Transform* child : ChildrenLastFirst(transform)) ObjectPool::Despawn(child->GetObject());
}

}  // namespace zarv::inline Calvane::inline Extensions::RExtensionsTransform
