#pragma once

#include "engine/animation/tail_animator.h"
#include "game/framework/r_behaviour.h"
#include "game/player/controller/player_local_data.h"

namespace zarv {

/// Keeps the tails below `body` moving as the player's configuration says, for as long as it is switched on.
class PlayerTailAnimators : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("isActive", isActive)("body", body); }

    void Initialise(PlayerLocalData& data);
    void ResetAnimatorsList();
    void Tick();
    void UpdateConfigs();

private:
    bool isActive = false;
    Ref<Transform> body;
    std::vector<Ref<TailAnimator>> tailAnimators;
    Ref<PlayerLocalData> localData;
};

}  // namespace zarv
