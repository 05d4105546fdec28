#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// Rewards sent by mail.
namespace EventManager::MailBox {

/// The reward, and the mail's title.
inline Event<std::vector<CurrencyAmount>, std::string> OnSendReward;

}  // namespace EventManager::MailBox

}  // namespace zarv
