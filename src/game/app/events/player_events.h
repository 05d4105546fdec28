#pragma once

#include "engine/core/event.h"

namespace zarv {

class Transform;

/// The creature's experience, looks and life.
namespace EventManager::Player {

inline Event<> OnGainExperience;
inline Event<> OnPlayerDead;
/// Also raised at the top level, where the level stays as it is.
inline Event<> OnLevelIncreased;
/// The gate for the camera to look at.
inline Event<Transform&> OnShowGate;
inline Event<> OnReloadLevelUpHud;
/// The index of the skin.
inline Event<int> OnSkinChanged;
inline Event<> OnPlayerGraphicsUpdated;
inline Event<> OnTentacleAttackStart;
inline Event<> OnTentacleAttackStop;

}  // namespace EventManager::Player

}  // namespace zarv
