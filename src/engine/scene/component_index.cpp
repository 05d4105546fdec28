/*
 * Keeps a list of components for each type and a log of changes to the hierarchy, so that searches
 * can skip branches and tell whether an earlier result still holds. `MarkBranches` sweeps the
 * lists it needs and stamps the objects from each component up to the root with the current mark.
 * Changes raise the revision first and are then logged under it, by type where possible.
 */
#include "engine/scene/component_index.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/static.h"
#include "engine/scene/hierarchy_revision.h"

namespace zarv {
namespace {

Static<ComponentIndex> current;

}  // namespace

std::uint64_t HierarchyRevision() {
    return ComponentIndex::Revision();
}

ComponentIndex& ComponentIndex::Get() {
    return *current;
}

void ComponentIndex::Add(Component& component, const Transform& transform) {
    const int type = component.Type().index;
    NoteChangeOf(type);
    if (type >= std::ssize(byType)) byType.resize(type + 1);
    std::vector<Member>& components = byType[type];
    // Sweeping only when full keeps adding cheap: a list of 8 with none gone grows to 16, while
    // one with 5 gone keeps its storage and has room again.
    if (components.size() == components.capacity()) {
        std::erase_if(components, IsGone);
        components.reserve(2 * components.size());
    }
    components.push_back({component.GetHandle(), &transform});
}

Component& ComponentIndex::ComponentOf(const Member& member) {
    for (const ComponentSlot& slot : member.transform->GetObject().Components()) {
        if (slot.component->GetHandle() == member.component) return *slot.component;
    }
    throw InvalidOperationError("a live component is not on its object");
}

void ComponentIndex::MarkBranches(const void* asker, const std::function<bool(int type, Component&)>& isOfWantedType) {
    // 0 is what slots never marked hold, so it cannot serve as a mark. After a wrap, old marks
    // could equal new ones, hence the clearing.
    if (++currentMark == 0) {
        std::ranges::fill(marks, 0);
        currentMark = 1;
    }
    std::vector<Answer>& known = answers[asker];
    // Types may have been added since this asker's last search; their answers start as not asked,
    // the others stay.
    if (known.size() < byType.size()) known.resize(byType.size(), Answer::NotAsked);
    for (int type = 0; type < std::ssize(byType); ++type) {
        std::vector<Member>& components = byType[type];
        if (components.empty() || known[type] == Answer::Unwanted) continue;
        while (!components.empty() && IsGone(components.back())) components.pop_back();
        if (components.empty()) continue;
        if (known[type] == Answer::NotAsked)
            known[type] = isOfWantedType(type, ComponentOf(components.back())) ? Answer::Wanted : Answer::Unwanted;
        if (known[type] == Answer::Unwanted) continue;
        // Done only for wanted types, and needed before marking: the transform pointer of a
        // component that is gone may dangle.
        std::erase_if(components, IsGone);
        for (const Member& member : components) MarkUpward(member.transform);
    }
}

void ComponentIndex::NoteChangeOf(int type) {
    ++revision;
    Log(type);
}

void ComponentIndex::NoteChangeBelow(const Transform& top) {
    ++revision;
    int types = 0;
    // Types logged before the limit was reached stay in the log; this entry covers the rest.
    if (!LogTypesBelow(top, types)) Log(kEveryType);
}

bool ComponentIndex::LogTypesBelow(const Transform& top, int& types) {
    // Each child lies elsewhere in memory: they are asked for while this object's types are read.
    for (const Transform* child : top.Children()) __builtin_prefetch(child);
    for (const ComponentSlot& slot : top.GetObject().Components()) {
        const int type = slot.type;
        if (type >= std::ssize(loggedAt)) loggedAt.resize(type + 1);
        // The revision was raised once for the whole change, so a type met again below the same
        // top is neither counted nor logged twice.
        if (std::exchange(loggedAt[type], revision) == revision) continue;
        if (++types > kMostTypesBelow) return false;
        Log(type);
    }
    return std::ranges::all_of(top.Children(), [&](const Transform* child) { return LogTypesBelow(*child, types); });
}

void ComponentIndex::Log(int type) {
    if (changes.size() == kMostChanges) {
        const auto kept = changes.begin() + kMostChanges / 2;
        // The newest revision dropped. A search made at that revision has already seen those
        // changes, so only older ones lose their history.
        noChangesBefore = (kept - 1)->revision;
        changes.erase(changes.begin(), kept);
    }
    changes.push_back({revision, type});
}

void ComponentIndex::MarkUpward(const Transform* transform) {
    for (; transform; transform = transform->Parent()) {
        const std::uint32_t slot = transform->GetHandle().slot;
        if (slot >= marks.size()) marks.resize(slot + 1);
        // An object with the current mark has had its ancestors marked in this pass too, so the
        // climb can end; siblings share the cost of the way up.
        if (std::exchange(marks[slot], currentMark) == currentMark) return;
    }
}

}  // namespace zarv
