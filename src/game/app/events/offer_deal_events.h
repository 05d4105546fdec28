#pragma once

#include "engine/core/event.h"

namespace zarv {

/// Timed sales.
namespace EventManager::OfferDeal {

inline Event<> OnSaleOfferDealStarted;
inline Event<> OnSaleOfferDealEnded;

}  // namespace EventManager::OfferDeal

}  // namespace zarv
