#include "engine/scene/component_index.h"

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

void ComponentIndex::Add(Component& component) {
    NoteChange();
    const int type = component.Type().index;
    if (type >= std::ssize(byType)) byType.resize(type + 1);
    std::vector<Ref<Component>>& components = byType[type];
    if (components.size() == components.capacity()) {
        std::erase(components, nullptr);
        components.reserve(2 * components.size());
    }
    components.emplace_back(component);
}

void ComponentIndex::MarkBranches(const void* asker, const std::function<bool(int type, Component&)>& isOfWantedType) {
    ++currentMark;
    std::vector<Answer>& known = answers[asker];
    if (known.size() < byType.size()) known.resize(byType.size(), Answer::NotAsked);
    for (int type = 0; type < std::ssize(byType); ++type) {
        std::vector<Ref<Component>>& components = byType[type];
        if (components.empty() || known[type] == Answer::Unwanted) continue;
        while (!components.empty() && !components.back()) components.pop_back();
        if (components.empty()) continue;
        if (known[type] == Answer::NotAsked)
            known[type] = isOfWantedType(type, *components.back()) ? Answer::Wanted : Answer::Unwanted;
        if (known[type] == Answer::Unwanted) continue;
        std::erase(components, nullptr);
        for (const Ref<Component>& component : components) MarkUpward(&component->GetTransform());
    }
}

void ComponentIndex::MarkUpward(const Transform* transform) {
    for (; transform; transform = transform->Parent()) {
        const std::uint32_t slot = transform->GetObject().GetHandle().slot;
        if (slot >= marks.size()) marks.resize(slot + 1);
        if (std::exchange(marks[slot], currentMark) == currentMark) return;
    }
}

}  // namespace zarv
