/*
 * Chooses between the saved position and the level's spawn point.
 */
#include "game/player/controller/player_position_service.h"

#include "game/app/startup/r_version_checker.h"

namespace zarv {

void PlayerPositionService::WarpToLastPositionOrLevelPosition() {
    // Compared with the squared length, so a point within 0.00001 of the origin counts as never
    // saved.
    constexpr float kNeverSaved = 1e-10f;
    const Vec3 saved = dataPlayer->GetPlayerLastPosition();
    const bool usable = glm::dot(saved, saved) >= kNeverSaved && levelService->IsPositionOnNavMesh(saved) &&
                        !RVersionChecker::IsVersionUpdated();
    WarpToPosition(usable ? saved : levelService->GetCurrentLevelSpawnPosition());
}

}  // namespace zarv
