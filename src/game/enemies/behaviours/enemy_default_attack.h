#pragma once

#include "game/enemies/behaviours/enemy_attack_base.h"

namespace zarv {

/// Closes in, bites, and swims off until it is rested.
class EnemyDefaultAttack : public EnemyAttackBase {
public:
    void Describe(Fields& fields) override;
    CONode GetComposite() override;

private:
    /// Aims at the player until it is within reach.
    bool CloseIn();
    void Bite();
    void Retreat();

    ChaseSpeeds speeds{
        .nearAttackMoveMaxSpeed = 10, .nearAttackMoveLerpSpeed = 3, .runMoveMaxSpeed = 1, .runMoveLerpAmount = 0.5f};
};

}  // namespace zarv
