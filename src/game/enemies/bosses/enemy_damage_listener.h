#pragma once

#include "game/enemies/bosses/boss_controller.h"

namespace zarv {

/// Makes a boss throb while it is being hurt.
class EnemyDamageListener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("bossController", bossController)("scaleObject", scaleObject); }
    void OnStart() override;

private:
    void EnemyHealthChanged(float health);
    Task<> Throb();

    Ref<BossController> bossController;
    Ref<Transform> scaleObject;
    bool canAnimate = true;
    float lastHealth = 1;
};

}  // namespace zarv
