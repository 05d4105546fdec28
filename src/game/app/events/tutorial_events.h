#pragma once

#include "engine/core/event.h"

namespace zarv {

/// The steps of the first play.
namespace EventManager::Tutorial {

inline Event<> OnStartMove;
inline Event<> OnEatFish;
/// The tutorial sends the player home.
inline Event<> GoBase;
inline Event<> OnInBase;
inline Event<> OnOpenUpgrade;
inline Event<> OnFirstQuestAccepted;
/// At the first level, once the player has 20 experience.
inline Event<> OnPlayerGainedSomeExperience;
inline Event<> OnTutorialv2Completed;

}  // namespace EventManager::Tutorial

}  // namespace zarv
