/*
 * Keeps the last position in the PlayerDataModel of RStorage. CopyDataToStorage brings it there
 * from its repository key, and HasKey tells whether that key exists.
 */
#include "game/persistence/repositories/r_data_player.h"

#include <memory>

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/repositories/r_data_keys.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

PlayerDataModel& Model() {
    return *RStorage::Instance().PlayerDataModel;
}

}  // namespace

Vec3 RDataPlayer::GetPlayerLastPosition() {
    const RVector3& position = Ensure(Model().PlayerPosition);
    return {position.x, position.y, position.z};
}

// Puts a new RVector3 in place of the old one, so a pointer taken earlier keeps the earlier
// position.
void RDataPlayer::SetPlayerLastPosition(float x, float y, float z) {
    Model().PlayerPosition = std::make_shared<RVector3>(x, y, z);
}

void RDataPlayer::CopyDataToStorage() {
    // A missing key gives the zero vector, which is then stored like any other position.
    const Vec3 position = repository.Get(RData::PLAYER_LAST_POSITION, Vec3(0));
    SetPlayerLastPosition(position.x, position.y, position.z);
}

bool RDataPlayer::HasKey() {
    return repository.Exists(RData::PLAYER_LAST_POSITION);
}

}  // namespace zarv::inline GAME::inline DAL
