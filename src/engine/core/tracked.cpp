/*
 * Gives each Tracked object a numbered slot with a generation, and links what the object owns into
 * an intrusive list. A handle is alive while its generation equals the slot's, so raising the
 * slot's number expires every copy at once. The constructor takes a slot, and EndLife gives it
 * back and then ends the possessions.
 */
#include "engine/core/tracked.h"

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace zarv {
namespace {

// Generation 1 never equals an empty handle's 0. Being constant-initialized, it can be tested
// before any Tracked exists.
constinit std::uint32_t nobodysSlot = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{nobodysSlot};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: handles may be tested while the process ends.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

constinit std::uint32_t* detail::slotGenerations = &nobodysSlot;

void detail::ThrowDeadReference(bool wasEverSet) {
    throw DeadReferenceError(wasEverSet ? "a reference was used after its target was destroyed"
                                        : "an empty reference was used");
}

void detail::ThrowNotTracked() {
    throw InvalidOperationError("only something Tracked can be referred to or own a subscription");
}

void Possession::SetOwner(const Tracked* newOwner) {
    // Unlinks from the old owner first; without a previous possession, the owner's list head must
    // move on to the next.
    if (owner) {
        (previous ? previous->next : owner->possessions) = next;
        if (next) next->previous = previous;
    }
    owner = newOwner;
    previous = nullptr;
    next = owner ? std::exchange(owner->possessions, this) : nullptr;
    if (next) next->previous = this;
}

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // The push may have moved the array, so the shared pointer is set again.
        detail::slotGenerations = slots.generations.data();
    }
    handle = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    if (handle.Alive()) {
        // The first holder of slot 1 has handle {1, 1}; this makes the generation 2, so the next
        // holder gets {1, 2} and old copies stay expired. A second EndLife finds the handle dead
        // and skips this.
        ++Slots().generations[handle.slot];
        Slots().free.push_back(handle.slot);
    }
    while (Possession* possession = possessions) {
        // Unlinked before the callback, so the loop advances even if the callback destroys the
        // possession.
        possession->SetOwner(nullptr);
        possession->OnOwnerEnded();
    }
}

std::string Tracked::DebugName() const {
    return TypeName(typeid(*this));
}

int Tracked::LiveCount() {
    // Slot 0 is never handed out, hence the 1.
    return static_cast<int>(Slots().generations.size() - 1 - Slots().free.size());
}

}  // namespace zarv
