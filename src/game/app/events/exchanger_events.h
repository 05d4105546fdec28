#pragma once

#include "engine/core/event.h"

namespace zarv {

/// The currency exchanger.
namespace EventManager::Exchanger {

inline Event<> OnExchangerUpdate;

}  // namespace EventManager::Exchanger

}  // namespace zarv
