#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace zarv {

/// The components of each type, so that a search of all scenes walks only the branches that lead to one.
/// Internal to the scene folder.
class ComponentIndex {
public:
    static ComponentIndex& Get();

    void Add(Component& component);
    /// Marks every object that has, or lies above, a component of a wanted type, and no other.
    /// `isOfWantedType` is shown one component of each type, with the type's index.
    void MarkBranches(const std::function<bool(int type, Component&)>& isOfWantedType);
    bool IsMarked(const Object& object) const {
        const std::uint32_t slot = object.GetHandle().slot;
        return slot < marks.size() && marks[slot] == currentMark;
    }

private:
    void MarkUpward(const Transform* transform);

    /// By the type's index. Destroyed components are swept out when a list is full or is asked for.
    std::vector<std::vector<Ref<Component>>> byType;
    /// By the slot of the object's handle.
    std::vector<std::uint64_t> marks;
    std::uint64_t currentMark = 0;
};

}  // namespace zarv
