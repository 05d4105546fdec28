#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// Classifies a reward for analytics; `None` reports nothing.
ZARV_ENUM(RewardCollectedType, None, Quest, Rewarded, Farm, MailBox, OfferDeal, IAPurchase);

}  // namespace zarv
