#pragma once

#include "engine/core/event.h"

namespace zarv {

/// Live events.
namespace EventManager::RuntimeEvent {

/// Whether a live event is running.
inline Event<bool> OnRuntimeEventStatusChanged;
/// The player's place in the ranking.
inline Event<int> OnRuntimeEventActivity;

}  // namespace EventManager::RuntimeEvent

}  // namespace zarv
