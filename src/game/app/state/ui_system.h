#pragma once

#include "engine/scene/object.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Lends the tutorial the hand that points at the upgrade button.
class UISystem : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("tutorial_upgradeOpenHand", tutorial_upgradeOpenHand); }

    Ref<Object> tutorial_upgradeOpenHand;
};

}  // namespace zarv
