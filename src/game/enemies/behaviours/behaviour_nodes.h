#pragma once

#include "game/composite/code/co_flow_leaves.h"
#include "game/enemies/core/enemy_agent.h"
#include "game/vocabulary/game_state.h"

// The leaves of behaviour trees that ask about the game and the player.
namespace zarv {

class COIsGameState : public COAtOnce {
public:
    explicit COIsGameState(GameState state) : state(state) {}

private:
    COResult RunAtOnce(const CancellationToken& token) override;

    GameState state;
};

/// Measures along the ground. Every enemy that attacks asks it in every frame, so it holds what it measures itself.
class COIsPlayerInRange : public COAtOnce {
public:
    COIsPlayerInRange(Ref<EnemyAgent> enemyAgent, float range) : range(range), enemyAgent(enemyAgent) {}

private:
    COResult RunAtOnce(const CancellationToken& token) override;

    float range;
    Ref<EnemyAgent> enemyAgent;
};

/// Draws a radius from the range, and then a point anywhere within that radius of the player.
class COGetRandomPointAroundPlayer : public COInstantLeaf {
public:
    Event<Vec3> OnRandomPointSet;

    COGetRandomPointAroundPlayer(float minRange, float maxRange, std::function<void(Vec3)> onRandomPoint = {});

    /// The last point drawn.
    Vec3 Position() const { return position; }

private:
    void Perform() override;

    float minRange;
    float maxRange;
    Vec3 position{0};
};

}  // namespace zarv
