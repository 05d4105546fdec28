#pragma once

#include "engine/core/event.h"

namespace zarv {

/// What the helper bots do.
namespace EventManager::Bot {

inline Event<> OnBotExecuteEnemy;

}  // namespace EventManager::Bot

}  // namespace zarv
