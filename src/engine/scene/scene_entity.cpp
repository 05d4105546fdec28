#include "engine/scene/scene_entity.h"

#include <limits>

#include "engine/scene/component_index.h"
#include "engine/scene/scene.h"

namespace zarv {
namespace {

constexpr std::int16_t kNotAsked = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kNoMatch = kNotAsked + 1;
/// The match lies further into the component than an offset can say, as a virtual base after large members may: it is
/// cast each time.
constexpr std::int16_t kFarOff = kNotAsked + 2;

// Each walk calls `visit` for components until it returns true, and says whether it did.

// A search mostly passes components by, so it reads their types from the object's own list and touches only those
// that it takes: each component lies elsewhere in memory.
template <class Visit>
bool WalkOwn(const Object& object, Visit& visit) {
    return std::ranges::any_of(object.Components(),
                               [&](const ComponentSlot& slot) { return visit(slot.type, *slot.component); });
}

// The next sibling's transform is asked for while this one is walked: its address is known long before it is read,
// and a search of all scenes passes by hundreds of them, each elsewhere in memory.
template <class Enters, class Visit>
bool WalkSubtrees(std::span<Transform* const> roots, const Enters& enters, Visit& visit) {
    for (std::size_t index = 0; index < roots.size(); ++index) {
        if (index + 1 < roots.size()) __builtin_prefetch(roots[index + 1]);
        const Transform* root = roots[index];
        if (!enters(*root)) continue;
        if (WalkOwn(root->GetObject(), visit) || WalkSubtrees(root->Children(), enters, visit)) return true;
    }
    return false;
}

/// Gives `take` what `match` makes of each component that it accepts, until `take` returns true. `matcher` stands for
/// `match` in the index, which keeps its answers.
template <class Match, class Take>
void Walk(const Object* from, detail::Reach reach, Search search, const void* matcher, Match match, Take take) {
    const auto isSearched = [=](const Transform& transform) {
        return search != Search::ActiveOnly || transform.GetObject().ActiveSelf();
    };
    const auto visit = [&](int type, Component& component) {
        void* found = match(type, component);
        return found && take(found);
    };
    if (reach == detail::Reach::Scenes) {
        ComponentIndex& index = ComponentIndex::Get();
        index.MarkBranches(matcher, match);
        const auto leadsToOne = [&](const Transform& transform) {
            return index.IsMarked(transform) && isSearched(transform);
        };
        for (const Scene* scene : Scenes::Loaded()) {
            if (WalkSubtrees(scene->Roots(), leadsToOne, visit)) return;
        }
        return;
    }
    if (WalkOwn(*from, visit)) return;
    if (reach == detail::Reach::Down) WalkSubtrees(from->GetTransform().Children(), isSearched, visit);
    if (reach != detail::Reach::Up) return;
    for (const Transform* ancestor = from->GetTransform().Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (search == Search::ActiveOnly && !ancestor->GetObject().ActiveInHierarchy()) continue;
        if (WalkOwn(ancestor->GetObject(), visit)) return;
    }
}

}  // namespace

void* detail::ComponentFilter::Match(int type, Component& component) {
    if (type >= std::ssize(offsetByType)) offsetByType.resize(type + 1, kNotAsked);
    char* const address = reinterpret_cast<char*>(&component);
    std::int16_t& offset = offsetByType[type];
    if (offset == kNotAsked) {
        void* match = cast(&component);
        const std::ptrdiff_t distance = match ? static_cast<char*>(match) - address : 0;
        if (!match) {
            offset = kNoMatch;
        } else if (distance <= kFarOff || distance > std::numeric_limits<std::int16_t>::max()) {
            offset = kFarOff;
        } else {
            offset = static_cast<std::int16_t>(distance);
        }
    }
    if (offset == kNoMatch) return nullptr;
    if (offset == kFarOff) return cast(&component);
    return address + offset;
}

bool detail::ComponentFilter::Holds(Kept& kept, std::uint64_t now) const {
    if (!kept.valid) return false;
    // A type never shown to this filter might match.
    const auto mightMatch = [this](int type) {
        return type >= std::ssize(offsetByType) || offsetByType[type] != kNoMatch;
    };
    if (kept.revision != now && !ComponentIndex::Get().UnchangedFor(kept.revision, mightMatch)) return false;
    kept.revision = now;
    return true;
}

void* detail::ComponentFilter::First(const Object* from, Reach reach, Search search) {
    Kept* kept = reach == Reach::Scenes ? &keptFirst.at(static_cast<std::size_t>(search)) : nullptr;
    const std::uint64_t now = ComponentIndex::Revision();
    if (kept && Holds(*kept, now)) return kept->found.empty() ? nullptr : kept->found.front();
    void* found = nullptr;
    const auto match = [this](int type, Component& component) { return Match(type, component); };
    Walk(from, reach, search, this, match, [&](void* first) {
        found = first;
        return true;
    });
    if (kept) {
        kept->found.assign(found ? 1 : 0, found);
        kept->revision = now;
        kept->valid = true;
    }
    return found;
}

std::vector<void*> detail::ComponentFilter::All(const Object* from, Reach reach, Search search) {
    Kept* kept = reach == Reach::Scenes ? &keptAll.at(static_cast<std::size_t>(search)) : nullptr;
    const std::uint64_t now = ComponentIndex::Revision();
    if (kept && Holds(*kept, now)) return kept->found;
    std::vector<void*> found;
    const auto match = [this](int type, Component& component) { return Match(type, component); };
    Walk(from, reach, search, this, match, [&](void* next) {
        found.push_back(next);
        return false;
    });
    if (kept) {
        kept->found = found;
        kept->revision = now;
        kept->valid = true;
    }
    return found;
}

void SceneEntity::ThrowMissing(const std::type_info& type) const {
    throw InvalidOperationError(fmt::format("{} has no {}", GetObject().Path(), TypeName(type)));
}

}  // namespace zarv
