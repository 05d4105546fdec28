/*
 * Hands the shared player data to the components once, then runs them from a single update. That
 * fixes their order within a frame, which separate updates would leave open.
 */
#include "game/player/controller/player_component_handler.h"

#include "game/economy/market/black_market_manager.h"
#include "game/player/stat_value.h"

namespace zarv {

void PlayerComponentHandler::Describe(Fields& fields) {
    fields("agent", agent)("tentacles", tentacles)("agentFollower", agentFollower)("tailAnimators", tailAnimators);
    fields("playerGraphic", playerGraphic)("playerHealth", playerHealth)("damageVolume", damageVolume);
    fields("playerHealthUI", playerHealthUI);
}

void PlayerComponentHandler::Initialise(ISteering& steering, PlayerLocalData& data, RDataBlackMarket& blackMarket) {
    localData = data;
    agent->Initialise(steering, data);
    tentacles->Initialise(data, blackMarket);
    agentFollower->Initialise(data);
    tailAnimators->Initialise(data);
    playerHealth->Init(static_cast<float>(StatValue(StatName::HP)));
    playerHealth->onDamage.Add(this, &PlayerComponentHandler::OnDamage);
    // The skin depends on the market level, so it is set here once and again whenever
    // PlayerController asks for it.
    ChangePlayerSkin();
}

void PlayerComponentHandler::OnUpdate() {
    // Covers both the frames before Initialise and those after a death.
    if (!localData || !localData->isAlive) return;
    // The agent goes first, because the body then follows the position and heading it has now.
    agent->Move();
    agentFollower->FollowPosition();
    agentFollower->FollowRotation();
    tailAnimators->Tick();
}

void PlayerComponentHandler::ChangePlayerSkin() {
    playerGraphic->ChangeSkinToLevel(BlackMarketManager::GetBlackMarketLevel());
}

}  // namespace zarv
