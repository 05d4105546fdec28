#pragma once

#include "engine/core/event.h"

namespace zarv {

/// The start of play, and saving.
namespace EventManager::Game {

/// Right after the change to `Running` is published.
inline Event<> OnGameSetRunning;
/// Asks for a full save.
inline Event<> OnSaveGameForAndroid;

}  // namespace EventManager::Game

}  // namespace zarv
