/*
 * Holds the references through which PlayerController reaches the parts of the creature.
 * Initialise passes the same PlayerLocalData to several of them, so a change to it shows in all of
 * these at once.
 */
#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_black_market.h"
#include "game/player/controller/player_agent.h"
#include "game/player/controller/player_agent_follower.h"
#include "game/player/graphics/player_graphic.h"
#include "game/player/graphics/player_tail_animators.h"
#include "game/player/health/damage_volume.h"
#include "game/player/health/health.h"
#include "game/player/health/player_health_ui.h"
#include "game/player/tentacles/player_tentacles.h"

namespace zarv {

/// Wires the creature's components together and moves it each frame while it is alive.
class PlayerComponentHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    // Has to run before the creature can move, as OnUpdate returns early while localData is empty.
    void Initialise(ISteering& steering, PlayerLocalData& data, RDataBlackMarket& blackMarket);
    void ChangePlayerSkin();

    Ref<PlayerAgent> agent;
    Ref<PlayerTentacles> tentacles;
    Ref<PlayerAgentFollower> agentFollower;
    Ref<PlayerTailAnimators> tailAnimators;
    Ref<PlayerGraphic> playerGraphic;
    Ref<Health> playerHealth;
    Ref<DamageVolume> damageVolume;
    Ref<PlayerHealthUI> playerHealthUI;

private:
    void OnDamage() { playerGraphic->OnDamage(); }

    // Refers to the struct inside PlayerController, which is where isAlive and the movement
    // multiplier are written.
    Ref<PlayerLocalData> localData;
};

}  // namespace zarv
