/*
 * Matches claims to named slots, whichever of the two is enabled first. A claim looks for its slot
 * when enabled and otherwise joins the waiting list; a slot registers itself when enabled and then
 * offers itself to that list. Both lists hold raw pointers, so a disabled slot and a destroyed
 * claim take themselves out.
 */
#include "engine/ui/layout_slot.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/static.h"

namespace zarv {
namespace {

Static<std::vector<LayoutSlot*>> enabledSlots;
Static<std::vector<SlotClaim*>> waitingClaims;

}  // namespace

void LayoutSlot::OnEnable() {
    enabledSlots->push_back(this);
    SlotClaim::Offer(*this);
}

void LayoutSlot::OnDisable() {
    std::erase(*enabledSlots, this);
}

LayoutSlot* LayoutSlot::Find(std::string_view name) {
    const auto found = std::ranges::find(*enabledSlots, name, &LayoutSlot::Name);
    return found == enabledSlots->end() ? nullptr : *found;
}

void SlotClaim::OnEnable() {
    if (placed) return;
    if (LayoutSlot* into = LayoutSlot::Find(slot)) {
        Take(*into);
    } else if (std::ranges::find(*waitingClaims, this) == waitingClaims->end()) {
        waitingClaims->push_back(this);
    }
}

void SlotClaim::OnDestroy() {
    std::erase(*waitingClaims, this);
}

void SlotClaim::Offer(LayoutSlot& slot) {
    // Walks a copy, because each match erases from the shared list.
    const std::vector<SlotClaim*> waiting = *waitingClaims;
    for (SlotClaim* claim : waiting) {
        if (claim->slot != slot.Name()) continue;
        std::erase(*waitingClaims, claim);
        claim->Guard([&] { claim->Take(slot); });
    }
}

void SlotClaim::Take(LayoutSlot& into) {
    Transform& place = into.GetTransform();
    for (int index = 0; index < place.ChildCount(); ++index) {
        const auto* other = place.Child(index).Find<SlotClaim>();
        if (other && other != this) throw Error(fmt::format("The slot {} is already taken", slot));
    }
    // Set before the move, so that an `OnEnable` during the reparenting returns at once. A taken
    // slot throws above and leaves the claim unplaced.
    placed = true;
    GetTransform().SetParent(&place, KeepPose::Local);
    RectTransform& rect = RectTransform::Of(*this);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetAnchoredPosition(Vec2(0));
}

}  // namespace zarv
