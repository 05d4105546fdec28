#pragma once

#include <string>

#include "engine/core/event.h"

namespace zarv {

/// What the loading screen shows.
namespace EventManager::Loading {

/// The status line, and the progress from 0 to 100.
inline Event<std::string, float> LoadingMessage;

}  // namespace EventManager::Loading

}  // namespace zarv
