#pragma once

#include "game/framework/r_behaviour.h"
#include "game/player/tentacles/tentacle_local_data.h"

namespace zarv {

/// The trigger at a tentacle's tip: touching the chased target starts the attack.
class TentacleAttackCollider : public RBehaviour {
public:
    void Initialise(TentacleLocalData& data) { tentacleLocalData = data; }

    void OnTriggerEnter(Collider& other) override { AttackIfChased(other); }
    void OnTriggerStay(Collider& other) override { AttackIfChased(other); }

private:
    void AttackIfChased(const Collider& other);

    Ref<TentacleLocalData> tentacleLocalData;
};

}  // namespace zarv
