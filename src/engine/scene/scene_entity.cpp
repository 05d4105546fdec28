#include "engine/scene/scene_entity.h"

#include <limits>

#include "engine/scene/scene.h"

namespace zarv {
namespace {

constexpr int kNotAsked = std::numeric_limits<int>::min();
constexpr int kNoMatch = kNotAsked + 1;

// Each walk calls `visit` for components until it returns true, and says whether it did.

template <class Visit>
bool WalkOwn(const Object& object, Visit& visit) {
    for (const std::unique_ptr<Component>& component : object.Components()) {
        if (visit(*component)) return true;
    }
    return false;
}

template <class Visit>
bool WalkSubtrees(std::span<Transform* const> roots, Search search, Visit& visit) {
    for (const Transform* root : roots) {
        if (search == Search::ActiveOnly && !root->GetObject().ActiveSelf()) continue;
        if (WalkOwn(root->GetObject(), visit) || WalkSubtrees(root->Children(), search, visit)) return true;
    }
    return false;
}

template <class Visit>
void Walk(const Object* from, detail::Reach reach, Search search, Visit visit) {
    if (reach == detail::Reach::Scenes) {
        for (const Scene* scene : Scenes::Loaded()) {
            if (WalkSubtrees(scene->Roots(), search, visit)) return;
        }
        return;
    }
    if (WalkOwn(*from, visit)) return;
    if (reach == detail::Reach::Down) WalkSubtrees(from->GetTransform().Children(), search, visit);
    if (reach != detail::Reach::Up) return;
    for (const Transform* ancestor = from->GetTransform().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (search == Search::ActiveOnly && !ancestor->GetObject().ActiveInHierarchy()) continue;
        if (WalkOwn(ancestor->GetObject(), visit)) return;
    }
}

}  // namespace

void* detail::ComponentFilter::Match(Component& component) {
    const int type = component.Type().index;
    if (type >= std::ssize(offsetByType)) offsetByType.resize(type + 1, kNotAsked);
    char* const address = reinterpret_cast<char*>(&component);
    int& offset = offsetByType[type];
    if (offset == kNotAsked) {
        void* match = cast(&component);
        offset = match ? static_cast<int>(static_cast<char*>(match) - address) : kNoMatch;
    }
    return offset == kNoMatch ? nullptr : address + offset;
}

void* detail::ComponentFilter::First(const Object* from, Reach reach, Search search) {
    void* found = nullptr;
    Walk(from, reach, search, [&](Component& component) {
        found = Match(component);
        return found != nullptr;
    });
    return found;
}

std::vector<void*> detail::ComponentFilter::All(const Object* from, Reach reach, Search search) {
    std::vector<void*> found;
    Walk(from, reach, search, [&](Component& component) {
        if (void* match = Match(component)) found.push_back(match);
        return false;
    });
    return found;
}

void SceneEntity::ThrowMissing(const std::type_info& type) const {
    throw InvalidOperationError(fmt::format("{} has no {}", GetObject().Path(), TypeName(type)));
}

}  // namespace zarv
