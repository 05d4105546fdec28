#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_handle.h"
#include "game/enemies/core/enemy_local_data.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The coils of the player's arm, which close around a caught enemy.
class EnemyGraphic : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("tentarchArm", tentarchArm)("tentarchArmMats", tentarchArmMats); }

    void Initialise(EnemyLocalData& data);
    void Caught();
    /// A catch refused for level: the bar says so for as long as the arm would take to close, then the tentacle gives up.
    void TryCaught();
    void Release(Action onStart = {}, Action onComplete = {});
    void PoolReset();

private:
    void ShowArm(bool show);
    void ArmTween(float weight, float seconds, Action onStart = {}, Action onComplete = {});

    /// Its first blend shape opens it.
    Ref<MeshRenderer> tentarchArm;
    /// A skin for each level of the market.
    std::vector<Material> tentarchArmMats;
    Tween armTween;
    Ref<EnemyLocalData> localData;
};

}  // namespace zarv
