/*
 * Switches per-slot objects on or off to match a count of seated pieces.
 */
#include "game/puzzles/pieces/physical_slot_graphics.h"

namespace zarv {

namespace {

// A negative count touches nothing, and 5 over three objects touches three. Objects past the count
// keep their state, so a smaller count later does not undo a larger one.
void SetFirst(const std::vector<Ref<Object>>& objects, int count, bool active) {
    const auto shown = std::min(static_cast<std::size_t>(std::max(count, 0)), objects.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (objects[i]) objects[i]->SetActive(active);
    }
}

}  // namespace

void PhysicalPuzzleSlotGrapics::Describe(Fields& fields) {
    fields("slotParticles", _slotParticles)("slotOpenModels", _slotOpenModels);
    fields("slotCloseModels", _slotCloseModels)("slotCloseBorderModels", _slotCloseBorderModels);
}

void PhysicalPuzzleSlotGrapics::SetParticles(int count) {
    SetFirst(_slotParticles, count, true);
    SetFirst(_slotOpenModels, count, true);
    SetFirst(_slotCloseModels, count, false);
    SetFirst(_slotCloseBorderModels, count, false);
}

}  // namespace zarv
