#pragma once

#include <string>

#include "engine/ui/rect_transform.h"

namespace zarv {

/// A named place on a screen, kept for whatever comes to claim it; "slot" in content, with its name. It shows nothing of
/// its own, so an unclaimed slot is an empty space that the rest of the layout does not move into.
class LayoutSlot final : public Component {
public:
    void Describe(Fields& fields) override { fields("name", name); }
    void OnEnable() override;
    void OnDisable() override;

    const std::string& Name() const { return name; }
    /// The enabled slot of that name, or null.
    static LayoutSlot* Find(std::string_view name);

private:
    std::string name;
};

/// Moves its object into the slot of that name, centred there at its own size; "takesSlot" in content. It waits for a
/// slot that is not there yet. Two claims on one slot are a fault of the content.
class SlotClaim final : public Component {
public:
    void Describe(Fields& fields) override { fields("slot", slot); }
    void OnEnable() override;
    void OnDestroy() override;

    const std::string& Slot() const { return slot; }
    bool Placed() const { return placed; }
    /// Places the claims that wait for that slot.
    static void Offer(LayoutSlot& slot);

private:
    void Take(LayoutSlot& into);

    std::string slot;
    bool placed = false;
};

}  // namespace zarv
