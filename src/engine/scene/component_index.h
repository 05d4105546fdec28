#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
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
    /// `isOfWantedType` is shown one component of each type, with the type's index. Its answer for a type is kept
    /// for that `asker`, which must give the same answers every time, so that later searches of all scenes, which
    /// ask about every type, read no component of the types that they do not want.
    void MarkBranches(const void* asker, const std::function<bool(int type, Component&)>& isOfWantedType);
    bool IsMarked(const Object& object) const {
        const std::uint32_t slot = object.GetHandle().slot;
        return slot < marks.size() && marks[slot] == currentMark;
    }

    /// What `HierarchyRevision` reads, and the note of a change that moves it on.
    static std::uint64_t Revision() { return revision; }
    static void NoteChange() { ++revision; }

private:
    void MarkUpward(const Transform* transform);

    /// By the type's index. Destroyed components are swept out when a list is full or is asked for.
    std::vector<std::vector<Ref<Component>>> byType;
    /// By the slot of the object's handle.
    std::vector<std::uint64_t> marks;
    enum class Answer : std::uint8_t { NotAsked, Wanted, Unwanted };
    /// By the asker, then by the type's index.
    std::unordered_map<const void*, std::vector<Answer>> answers;
    std::uint64_t currentMark = 0;
    static inline std::uint64_t revision = 0;
};

}  // namespace zarv
