#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// The physical board's look per slot: a seated slot glows and opens, and loses its cover and its border.
class PhysicalPuzzleSlotGrapics : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Shows the first `count` slots as seated. A count past a list's end stops at its end.
    void SetParticles(int count);

private:
    std::vector<Ref<Object>> _slotParticles;
    std::vector<Ref<Object>> _slotOpenModels;
    std::vector<Ref<Object>> _slotCloseModels;
    std::vector<Ref<Object>> _slotCloseBorderModels;
};

}  // namespace zarv
