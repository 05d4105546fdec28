/*
 * Puts the navigation agent at a tutorial, saved or spawn position. Each of these choices ends in
 * WarpToPosition, so there is one place where the agent is actually moved.
 */
#pragma once

#include "engine/navigation/navigation_agent.h"
#include "game/app/levels/level_system.h"
#include "game/persistence/repositories/r_data_player.h"

namespace zarv {

class IPlayerPositionService {
public:
    virtual ~IPlayerPositionService() = default;

    // Takes the point as given: whether it lies on the mesh is tested only for the saved position.
    virtual void WarpToPosition(Vec3 position) = 0;
    virtual void WarpToTutorialPosition() = 0;
    /// To where the last run ended, unless that was never saved, is off the mesh or dates from another version.
    virtual void WarpToLastPositionOrLevelPosition() = 0;
    // The agent's own position, not that of the visible body, which may lag behind it.
    virtual Vec3 GetAgentPosition() const = 0;
};

class PlayerPositionService final : public IPlayerPositionService {
public:
    // Keeps references to all three for as long as it is used, and creates none of them.
    PlayerPositionService(NavigationAgent& agent, RDataPlayer& dataPlayer, ILevelSystem& levelService)
        : navMeshAgent(agent), dataPlayer(dataPlayer), levelService(levelService) {}

    void WarpToPosition(Vec3 position) override { navMeshAgent->Warp(position); }
    void WarpToTutorialPosition() override { WarpToPosition(levelService->GetTutorialSpawnPosition()); }
    void WarpToLastPositionOrLevelPosition() override;
    Vec3 GetAgentPosition() const override { return navMeshAgent->Position(); }

private:
    Ref<NavigationAgent> navMeshAgent;
    Ref<RDataPlayer> dataPlayer;
    Ref<ILevelSystem> levelService;
};

}  // namespace zarv
