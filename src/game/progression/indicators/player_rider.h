#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Keeps its object on the creature without turning with it.
class PlayerRider : public RBehaviour {
public:
    /// After the creature has taken its place for this frame.
    static constexpr int kOrder = 100;

    void OnLateUpdate() override;
};

}  // namespace zarv
