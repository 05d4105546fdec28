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

    /// `transform` is the component's own, or the component itself when it is the object's transform.
    void Add(Component& component, const Transform& transform);
    /// Marks every object that has, or lies above, a component of a wanted type, and no other.
    /// `isOfWantedType` is shown one component of each type, with the type's index. Its answer for a type is kept
    /// for that `asker`, which must give the same answers every time, so that later searches of all scenes, which
    /// ask about every type, read no component of the types that they do not want.
    void MarkBranches(const void* asker, const std::function<bool(int type, Component&)>& isOfWantedType);
    /// Read from the transform, which a search reaches first, so that a branch passed by costs no read of its object.
    bool IsMarked(const Transform& transform) const {
        const std::uint32_t slot = transform.GetHandle().slot;
        return slot < marks.size() && marks[slot] == currentMark;
    }

    /// What `HierarchyRevision` reads. Each note of a change moves it on, and says what a search might find
    /// differently since: anything at all, the components of one type, or those on the objects below one.
    static std::uint64_t Revision() { return revision; }
    static void NoteChange() { Get().NoteChangeOf(kEveryType); }
    void NoteChangeOf(int type);
    void NoteChangeBelow(const Transform& top);

    /// Whether every change since `since` was to types that `mightMatch` rules out.
    template <class MightMatch>
    bool UnchangedFor(std::uint64_t since, const MightMatch& mightMatch) const {
        if (since < noChangesBefore) return false;
        for (auto change = changes.rbegin(); change != changes.rend() && change->revision > since; ++change) {
            if (change->type == kEveryType || mightMatch(change->type)) return false;
        }
        return true;
    }

    ComponentIndex() : noChangesBefore(++revision) {}

private:
    static constexpr int kEveryType = -1;
    /// Beyond so many types below one object a change is taken to be to all of them.
    static constexpr int kMostTypesBelow = 48;
    /// The changes kept; the older half goes when they are so many.
    static constexpr std::size_t kMostChanges = 4096;

    struct Change {
        std::uint64_t revision;
        int type;
    };

    void MarkUpward(const Transform* transform);
    /// Logs each type on the objects from `top` down, unless they are too many.
    bool LogTypesBelow(const Transform& top, int& types);
    void Log(int type);

    /// A component by its handle, with its transform, from which marking climbs without reading the component: it
    /// lies elsewhere in memory. The transform lives as long as the component. 16 bytes, one for every component in
    /// the scenes: the component itself is found again on its object only when a type is first asked about.
    struct Member {
        Handle component;
        const Transform* transform;
    };
    static bool IsGone(const Member& member) { return !member.component.Alive(); }
    /// The component that `member`, which is not gone, stands for. A component's handle ends before the world takes
    /// it off its object, so a live one is always found there.
    static Component& ComponentOf(const Member& member);

    /// By the type's index. Destroyed components are swept out when a list is full or is asked for.
    std::vector<std::vector<Member>> byType;
    /// By the slot of the handle of the object's transform: the mark of the last marking that reached it.
    std::vector<std::uint32_t> marks;
    enum class Answer : std::uint8_t { NotAsked, Wanted, Unwanted };
    /// By the asker, then by the type's index.
    std::unordered_map<const void*, std::vector<Answer>> answers;
    /// Starts again from 1, with every mark cleared, when it has used up its range.
    std::uint32_t currentMark = 0;
    /// Oldest first. A search kept from before `noChangesBefore` has lost the changes that it would have to check.
    std::vector<Change> changes;
    std::uint64_t noChangesBefore;
    /// By the type's index: the revision of the change that last logged it, so that one change logs a type once.
    std::vector<std::uint64_t> loggedAt;
    static inline std::uint64_t revision = 0;
};

}  // namespace zarv
