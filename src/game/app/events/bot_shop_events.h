#pragma once

#include "engine/core/event.h"
#include "game/vocabulary/bot.h"

namespace zarv {

/// Upgrades of the helper bots.
namespace EventManager::BotShop {

/// What was upgraded, and in which area.
inline Event<BotShopUpdateType, int> OnBotShopUpdated;

}  // namespace EventManager::BotShop

}  // namespace zarv
